-- The main database of the stand-in: Oracle's dictionary objects the module reads
-- without a schema (DUAL and ALL_USERS). Names resolve here first.

CREATE TABLE IF NOT EXISTS main.DUAL (
    DUMMY TEXT NOT NULL
);
INSERT INTO main.DUAL (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM main.DUAL);

-- The database users. Every schema of the suite is owned by a user of the same name,
-- so the owners of the attached schemas are listed; a site without one of them
-- deletes its row.
CREATE TABLE IF NOT EXISTS main.ALL_USERS (
    USERNAME TEXT NOT NULL PRIMARY KEY,
    USER_ID  INTEGER NOT NULL UNIQUE,
    CREATED  DATE
);
INSERT OR IGNORE INTO main.ALL_USERS (USERNAME, USER_ID, CREATED) VALUES
    ('ZENTRO', 101, 36526), ('ZENTRO_PEC', 102, 36526), ('ZENTRO_FIS', 103, 36526),
    ('ZENTRO_PCP', 104, 36526), ('ZENTRO_VEN', 105, 36526), ('ZENTRO_FIN', 106, 36526),
    ('ZENTRO_MAT', 107, 36526), ('INAC', 108, 36526);
