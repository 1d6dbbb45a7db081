-- Schema ZENTRO_VEN: persons and firms (producers, agents, owners).

CREATE TABLE IF NOT EXISTS ZENTRO_VEN.ENTIDADE (
    ID_ENTIDADE     INTEGER PRIMARY KEY,
    CODIGO_ENTIDADE INTEGER,       -- code shown to users
    NOME            TEXT NOT NULL,
    TIPO_ENTIDADE   TEXT,          -- "F": person; "J": firm
    CPF_CNPJ        TEXT,
    RG_INSCRICAO    TEXT,          -- identity card or state registration
    NUMERO_RG       TEXT,
    DATA_NASCIMENTO DATE,
    CEP             TEXT,
    ENDERECO        TEXT,
    NUMERO          TEXT,
    BAIRRO          TEXT,
    CIDADE          TEXT,
    UF              TEXT,
    E_MAIL          TEXT
);
CREATE INDEX IF NOT EXISTS ZENTRO_VEN.IX_ENTIDADE_CODIGO ON ENTIDADE (CODIGO_ENTIDADE);

CREATE TABLE IF NOT EXISTS ZENTRO_VEN.ORACLE_SEQUENCES (
    SEQUENCE_NAME TEXT NOT NULL PRIMARY KEY,
    LAST_ISSUED   INTEGER NOT NULL DEFAULT 0,
    INCREMENT_BY  INTEGER NOT NULL DEFAULT 1
);
