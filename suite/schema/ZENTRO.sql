-- Schema ZENTRO: suite-wide configuration and the host's session hand-over.

-- Rows the host writes before handing its connection over; read and emptied by the module.
CREATE TABLE IF NOT EXISTS ZENTRO.ZENTRO_SESSION (
    NAME    TEXT NOT NULL,      -- "*BDE*" + parameter name
    C_VALUE TEXT,               -- the value as text
    N_VALUE INTEGER             -- order of the parameter in the list
);
CREATE INDEX IF NOT EXISTS ZENTRO.IX_ZENTRO_SESSION_NAME ON ZENTRO_SESSION (NAME);

-- Suite configuration: one row.
CREATE TABLE IF NOT EXISTS ZENTRO.CONFIG_ZENTRO (
    ID_CONFIG_ZENTRO              INTEGER PRIMARY KEY,
    LOTES_ABATE_MANUAL_RESERVADOS INTEGER,   -- 1: hand-entered lot numbers reserved per producer
    UTILIZA_RASTREABILIDADE       INTEGER,   -- 1: every lot needs a destination
    LAYOUT_ESCALA_ABATE           TEXT,      -- report layout family, "A" to "F"
    CODIGO_PAIS_EMPRESA           INTEGER    -- 55 = Brazil
);

-- Companies a database user may work with (ZENTRO.PERMISSAO_EMPRESA); a user without
-- any row here is not restricted.
CREATE TABLE IF NOT EXISTS ZENTRO.USUARIO_EMPRESA (
    USUARIO        TEXT NOT NULL,
    CODIGO_EMPRESA INTEGER NOT NULL,
    PRIMARY KEY (USUARIO, CODIGO_EMPRESA)
);

CREATE TABLE IF NOT EXISTS ZENTRO.ORACLE_SEQUENCES (
    SEQUENCE_NAME TEXT NOT NULL PRIMARY KEY,
    LAST_ISSUED   INTEGER NOT NULL DEFAULT 0,  -- the last value NEXTVAL handed out
    INCREMENT_BY  INTEGER NOT NULL DEFAULT 1
);
