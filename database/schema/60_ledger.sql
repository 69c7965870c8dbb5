-- The general ledger and the fixed assets.

-- The chart of accounts. A number with 'Z' is a subtotal of the accounts before it; its level is the
-- count of characters from the first 'Z' to the end.
CREATE TABLE JACACCM (
    ACCNO   VARCHAR(8) NOT NULL,
    ACCNAME VARCHAR(40),  -- the standard accounts are found by name
    CRUSER  VARCHAR(8),   -- not a stamp here: 'N' hides the account
    CRDT    TIMESTAMP,
    MDFUSER VARCHAR(10),
    MDFDT   TIMESTAMP,
    ACCTYPE VARCHAR(1),   -- A asset, B liability or equity, I income statement
    BLNTYPE VARCHAR(1),   -- normal side: D debit, C credit
    CONSTRAINT PK_JACACCM PRIMARY KEY (ACCNO)
);

-- The detail codes of an account: a partner on receivables and payables, a bank on bank accounts.
CREATE TABLE JACACCD (
    ACCDNO   VARCHAR(10) NOT NULL,
    ACCDNO1  VARCHAR(10) DEFAULT '' NOT NULL,
    ACCDNO2  VARCHAR(10) DEFAULT '' NOT NULL,
    ACCNO    VARCHAR(8) NOT NULL,
    ACCDNAME VARCHAR(40),
    ACCDRMK  VARCHAR(100),
    CONSTRAINT PK_JACACCD PRIMARY KEY (ACCNO, ACCDNO, ACCDNO1, ACCDNO2)
);

-- Vouchers.
CREATE TABLE JACLEGM (
    LEGNO    INTEGER NOT NULL,
    LEGDT    DATE,
    DTSNO    INTEGER DEFAULT 0 NOT NULL,  -- serial within the day and book
    FINTX    VARCHAR(2),       -- book: FT both, FX financial, XT tax
    LEGSTATE VARCHAR(1) DEFAULT '' NOT NULL,  -- 0 posted by a form, 1 by hand, 9 closing
    YY       SMALLINT,         -- the parts of LEGDT, kept by a trigger
    MM       SMALLINT,
    DD       SMALLINT,
    CRUSER   VARCHAR(10),
    CRDT     TIMESTAMP,
    MDFUSER  VARCHAR(10),
    MDFDT    TIMESTAMP,
    LEGMRMK  VARCHAR(250),
    CONSTRAINT PK_JACLEGM PRIMARY KEY (LEGNO)
);
CREATE INDEX JACLEGM_LEGDT ON JACLEGM (LEGDT, DTSNO);

CREATE TABLE JACLEGD (
    LEGNO      INTEGER NOT NULL,
    LEGSNO     INTEGER NOT NULL,
    ACCNO      VARCHAR(8),
    ACCDNO     VARCHAR(10),
    ACCDNO1    VARCHAR(10),
    ACCDNO2    VARCHAR(10),
    DBAMT      NUMERIC(18,4),
    CRAMT      NUMERIC(18,4),
    LEGRMK     VARCHAR(60),
    LEGCURR    VARCHAR(10),
    LEGEXRATE  NUMERIC(18,4),
    DBCURR     NUMERIC(18,4),  -- debit and credit in LEGCURR
    CRCURR     NUMERIC(18,4),
    LEGQTY     NUMERIC(18,4),
    LEGUNIT    VARCHAR(10),
    LEGKG      NUMERIC(18,4),  -- order within the voucher
    CHECKDT    DATE,           -- due date
    CHECKNO    VARCHAR(20),    -- cheque number or payee
    FROMLEGNO  INTEGER,        -- the open line that this one settles, or 0
    FROMLEGSNO INTEGER,
    CRUSER     VARCHAR(10),
    CRDT       TIMESTAMP,
    MDFUSER    VARCHAR(10),
    MDFDT      TIMESTAMP,
    FMIONO     VARCHAR(60),    -- source tag, such as 'SASHIP:' and a number
    FMIOPK     INTEGER,        -- source key beside the tag, or 0
    CONSTRAINT PK_JACLEGD PRIMARY KEY (LEGNO, LEGSNO)
);
CREATE UNIQUE INDEX JACLEGD_LEGSNO ON JACLEGD (LEGSNO);
CREATE INDEX JACLEGD_ACCNO ON JACLEGD (ACCNO, ACCDNO);
CREATE INDEX JACLEGD_FROMLEGSNO ON JACLEGD (FROMLEGSNO);
CREATE INDEX JACLEGD_FMIONO ON JACLEGD (FMIONO, FMIOPK);

-- Balances at the start of the day BLNDT, by account and by detail code.
CREATE TABLE JACBLNM (
    ACCNO  VARCHAR(8) NOT NULL,
    BLNDT  DATE NOT NULL,
    FINTX  VARCHAR(2) NOT NULL,
    DBBLN  NUMERIC(18,4),
    CRBLN  NUMERIC(18,4),
    DBCURR NUMERIC(18,4),
    CRCURR NUMERIC(18,4),
    CRUSER VARCHAR(10),
    CRDT   TIMESTAMP,
    CONSTRAINT PK_JACBLNM PRIMARY KEY (ACCNO, BLNDT, FINTX)
);

CREATE TABLE JACBLND (
    ACCDNO  VARCHAR(10) NOT NULL,
    ACCDNO1 VARCHAR(10) DEFAULT '' NOT NULL,
    ACCDNO2 VARCHAR(10) DEFAULT '' NOT NULL,
    ACCNO   VARCHAR(8) NOT NULL,
    BLNDT   DATE NOT NULL,
    FINTX   VARCHAR(2) NOT NULL,
    DBBLN   NUMERIC(18,4),
    CRBLN   NUMERIC(18,4),
    DBCURR  NUMERIC(18,4),
    CRCURR  NUMERIC(18,4),
    CRUSER  VARCHAR(10),
    CRDT    TIMESTAMP,
    CONSTRAINT PK_JACBLND PRIMARY KEY (ACCDNO, ACCDNO1, ACCDNO2, ACCNO, BLNDT, FINTX)
);

-- Fixed assets. Amounts are whole units.
CREATE TABLE JACPROPM (
    PROPNO       VARCHAR(60) NOT NULL,
    PROPNAME     VARCHAR(60),
    ACCNO        VARCHAR(10),      -- asset account
    CRACCNO      VARCHAR(8),       -- accumulated-depreciation account
    DEPACCNO     VARCHAR(10),      -- expense account and its detail codes
    DEPACCDNO    VARCHAR(10),
    DEPACCDNO1   VARCHAR(10),
    DEPACCDNO2   VARCHAR(10),
    SUPP         VARCHAR(10),
    DEPNO        VARCHAR(20) DEFAULT '' NOT NULL,  -- department
    UNIT         VARCHAR(8),
    INITDT       TIMESTAMP,        -- acquired
    INITVALUE    BIGINT,
    ADDVALUE     BIGINT,           -- improvements
    USEYY        SMALLINT,         -- useful life in years
    USEYY1       SMALLINT,
    BEGINACCUDEP BIGINT,
    MNDEPVALUE   BIGINT,           -- monthly depreciation
    RESERVALUE   NUMERIC(18,4),    -- salvage value
    RESERVALUE1  NUMERIC(18,4),
    FNDT         TIMESTAMP,        -- sold or scrapped; no date while in use
    DEPFACTOR    INTEGER,          -- 1: go on depreciating
    QTYCHK       VARCHAR(1),       -- 'Y': counted in stock takes
    PROPRMK      VARCHAR(120),
    PROPPLACE    VARCHAR(40),
    WKNO         VARCHAR(40),
    WARRANTYDATE DMDATE_NULL,
    PROP60STR1   DMRMK_VC60,
    PROP60STR2   DMRMK_VC60,
    PROP60STR3   DMRMK_VC60,
    PROP60STR4   DMRMK_VC60,
    PROP60STR5   DMRMK_VC60,
    LOAN_BANK    DMRMK_VC60,
    LOAN_PERIOD  DMRMK_VC60,
    CRUSER       VARCHAR(10),
    CRDT         TIMESTAMP,
    MDFUSER      VARCHAR(10),
    MDFDT        TIMESTAMP,
    CONSTRAINT PK_JACPROPM PRIMARY KEY (PROPNO)
);

-- An asset's depreciation, month by month.
CREATE TABLE JACPROPMNDEP (
    PROPNO      VARCHAR(60) NOT NULL,
    YM          INTEGER NOT NULL,
    ACUDEPVALUE BIGINT DEFAULT 0 NOT NULL,
    DEPTYPE     DMCONSTNO_VC20,
    CONSTRAINT PK_JACPROPMNDEP PRIMARY KEY (PROPNO, YM)
);
CREATE INDEX JACPROPMNDEP_YM ON JACPROPMNDEP (YM);

COMMIT;
