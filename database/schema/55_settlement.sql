-- Collections and payments, billings and supplier settlements, and uniform invoices.

-- Every receipt and payment. SHIPNO says what it settles: a goods document, '[ARAPP]' and the key of
-- a billing, '[APSUM]' and the key of a settlement, or nothing (cash book, cheque register).
CREATE TABLE JPKSHIPPAYD (
    PK_SHIPPAY INTEGER NOT NULL,
    SHIPNO     VARCHAR(20),  -- a document, or "[ARAPP]" or "[APSUM]" and a key of up to ten digits
    PAYDT      DATE DEFAULT '8888-08-08' NOT NULL,
    PAYAMT     DOUBLE PRECISION DEFAULT 0 NOT NULL,  -- amount settled, discount included
    CHECKBANK  VARCHAR(20),
    CHECKNO    VARCHAR(20),
    CHECKDT    DATE DEFAULT '8888-08-08' NOT NULL,  -- due date
    CHECKAMT   DOUBLE PRECISION DEFAULT 0 NOT NULL,  -- cheque received
    CHECKRMK   VARCHAR(60),
    CHECKCRLDT DATE DEFAULT '8888-08-08' NOT NULL,  -- cashed
    PAYRMK     VARCHAR(120),
    CRUSER     VARCHAR(10),
    CRDT       TIMESTAMP,
    MDFUSER    VARCHAR(10),
    MDFDT      TIMESTAMP,
    PAYTYPE    VARCHAR(20),      -- 銷貨收款, 進貨付款, 收款兌現, 付款兌現
    FK_INT     INTEGER,
    DISCOUNT   NUMERIC(18,4),
    CASHAMT    NUMERIC(18,4),    -- cash paid
    INVONO     VARCHAR(20),
    TAXAMT     BIGINT,
    CASHIN     NUMERIC(18,4),    -- cash received
    ACCNO      VARCHAR(20),
    ACCDNO     VARCHAR(20),
    ACCDNO1    VARCHAR(20),
    ACCDNO2    VARCHAR(20),
    PAY_QTY    NUMERIC(18,4),
    PAY_PRICE  NUMERIC(18,4),
    SDPAYDT    DATE,
    ITIODT     DATE,
    FK_STR     VARCHAR(20),
    CHECK_PAY  DOUBLE PRECISION,  -- cheque paid
    COLEBANK   VARCHAR(40),      -- collecting bank
    RCVTTL     VARCHAR(60),      -- payee
    RESRVDT    TIMESTAMP,        -- scheduled transfer
    CONSTRAINT PK_JPKSHIPPAYD PRIMARY KEY (PK_SHIPPAY)
);
CREATE INDEX JPKSHIPPAYD_SHIPNO ON JPKSHIPPAYD (SHIPNO);
CREATE INDEX JPKSHIPPAYD_PAYDT ON JPKSHIPPAYD (PAYDT);
CREATE INDEX JPKSHIPPAYD_CHECKDT ON JPKSHIPPAYD (CHECKDT);

-- Customer billings, supplier settlements and the monthly receivable history.
CREATE TABLE JARHISM (
    AR_PK       INTEGER NOT NULL,
    ARYM        INTEGER,          -- minus AR_PK; the month on a history row
    CUSTNO      VARCHAR(10),
    S_ARYM      INTEGER,          -- -10 billing, -20 settlement
    SALESAMT    DOUBLE PRECISION,  -- sum of the linked documents, without tax
    ARAMT       DOUBLE PRECISION,  -- SALESAMT plus additions (P) less deductions (C)
    TAX         DOUBLE PRECISION,
    ARRMK       VARCHAR(60),      -- the period, as text
    AMTUNRCV    DOUBLE PRECISION,  -- earlier receivables still open
    PREAR       DOUBLE PRECISION,  -- advance received
    SUMSHIPQTY  NUMERIC(18,4),
    SUMSHIPKG   NUMERIC(18,4),
    MTRAINV0    NUMERIC(18,4),    -- customer's material: opening, received, price, settled
    THISMTRAIO  NUMERIC(18,4),
    MTRAPRICE   NUMERIC(18,4),
    THISMTRAINV NUMERIC(18,4),
    INCTN1      SMALLINT,
    INCTN2      SMALLINT,
    OUTCTN1     SMALLINT,
    OUTCTN2     SMALLINT,
    S_MADT      DATE,
    MADT        DATE,             -- date of the billing or settlement
    INVODT      DATE,             -- date of a settlement's voucher
    INVONO      VARCHAR(20),
    INVOAMT     NUMERIC(18,4),
    INVOTAX     NUMERIC(18,4),
    INVONAME    VARCHAR(40),
    INVOID      VARCHAR(20),
    CRUSER      VARCHAR(10),
    CRDT        TIMESTAMP,
    MDFUSER     VARCHAR(10),
    MDFDT       TIMESTAMP,
    P1NAME      VARCHAR(250),
    P1AMT       NUMERIC(18,4),
    P2NAME      VARCHAR(250),
    P2AMT       NUMERIC(18,4),
    P3NAME      VARCHAR(250),
    P3AMT       NUMERIC(18,4),
    C1NAME      VARCHAR(250),
    C1AMT       NUMERIC(18,4),
    C2NAME      VARCHAR(250),
    C2AMT       NUMERIC(18,4),
    C3NAME      VARCHAR(250),
    C3AMT       NUMERIC(18,4),
    CURR        VARCHAR(10),
    EX_RATIO    NUMERIC(18,4),
    CURRAMT     NUMERIC(18,4),
    ARRMK1      VARCHAR(250),     -- remark; '[FN]' in front closes a settlement
    ARMEMO      BLOB SUB_TYPE BINARY,
    P1CURRAMT   NUMERIC(18,4),
    P2CURRAMT   NUMERIC(18,4),
    P3CURRAMT   NUMERIC(18,4),
    C1CURRAMT   NUMERIC(18,4),
    C2CURRAMT   NUMERIC(18,4),
    C3CURRAMT   NUMERIC(18,4),
    SALESAMT_TF NUMERIC(18,4),    -- the supplier's invoice
    INVONO_TF   VARCHAR(20),
    INVODT_TF   DATE,
    INVOAMT_TF  NUMERIC(18,4),
    CONSTRAINT PK_JARHISM PRIMARY KEY (AR_PK)
);
CREATE INDEX JARHISM_CUSTNO ON JARHISM (CUSTNO, S_ARYM);
CREATE INDEX JARHISM_MADT ON JARHISM (MADT);

-- The goods documents of a billing or settlement.
CREATE TABLE JARHISD (
    ARD_PK  INTEGER NOT NULL,
    AR_PK   INTEGER,
    ARIORMK VARCHAR(60),  -- '[SHIPM]' or '[PCHIN]' and the document's number
    ARIOAMT DOUBLE PRECISION,
    CRUSER  VARCHAR(10),
    CRDT    TIMESTAMP,
    MDFUSER VARCHAR(10),
    MDFDT   TIMESTAMP,
    HISRMK  VARCHAR(250),
    FK_INT  INTEGER,
    FK_STR  VARCHAR(40),  -- the document's number
    HISDT   TIMESTAMP,
    CONSTRAINT PK_JARHISD PRIMARY KEY (ARD_PK)
);
CREATE INDEX JARHISD_AR_PK ON JARHISD (AR_PK);
CREATE INDEX JARHISD_FK_STR ON JARHISD (FK_STR);
CREATE INDEX JARHISD_ARIORMK ON JARHISD (ARIORMK);

-- The monthly payable history. Only read.
CREATE TABLE JAPHISM (
    AP_PK        INTEGER NOT NULL,
    APYM         INTEGER,
    CUSTNO       VARCHAR(10),
    SUMAMT       NUMERIC(18,4),
    INVOTAX      NUMERIC(18,4),
    CASHDISCOUNT NUMERIC(18,4),
    OTHERAMT     NUMERIC(18,4),
    SUMSHIPQTY   NUMERIC(18,4),
    SUMSHIPKG    NUMERIC(18,4),
    MTRAINV0     NUMERIC(18,4),  -- material balance, as in JARHISM
    THISMTRAIO   NUMERIC(18,4),
    MTRAPRICE    NUMERIC(18,4),
    THISMTRAINV  NUMERIC(18,4),
    MADT         DATE,
    INVONO       VARCHAR(20),
    INVODT       DATE,
    APRMK        VARCHAR(250),
    CRUSER       VARCHAR(10),
    CRDT         TIMESTAMP,
    MDFUSER      VARCHAR(10),
    MDFDT        TIMESTAMP,
    CONSTRAINT PK_JAPHISM PRIMARY KEY (AP_PK)
);
CREATE INDEX JAPHISM_CUSTNO ON JAPHISM (CUSTNO, APYM);

-- Additions to and deductions from a partner's month. Only read.
CREATE TABLE JARAPMEMO (
    PK_MEMO  INTEGER NOT NULL,
    CUSTNO   VARCHAR(10),
    YM       INTEGER,      -- 0: every month
    MEMOTYPE VARCHAR(10),  -- receivable or payable
    MEMOAMT  NUMERIC(18,4),
    MEMORMK  VARCHAR(250),
    CRUSER   VARCHAR(10),
    CRDT     TIMESTAMP,
    MDFUSER  VARCHAR(10),
    MDFDT    TIMESTAMP,
    CONSTRAINT PK_JARAPMEMO PRIMARY KEY (PK_MEMO)
);
CREATE INDEX JARAPMEMO_CUSTNO ON JARAPMEMO (CUSTNO, YM);

-- Uniform invoices: one row for each number of a book, blank until it is used.
CREATE TABLE JACINVOM (
    INVONO    VARCHAR(20) NOT NULL,
    INVODT    DATE DEFAULT '8888-08-08' NOT NULL,
    INITDT    DATE DEFAULT '8888-08-08' NOT NULL,  -- first and last day of the book
    FNDT      DATE DEFAULT '8888-08-08' NOT NULL,
    SHIPNO    VARCHAR(40) DEFAULT '' NOT NULL,
    AMT       NUMERIC(18,2),
    TX        NUMERIC(18,2),
    CUSTNO    VARCHAR(10),
    INVOSTATE VARCHAR(1) DEFAULT '' NOT NULL,  -- 0 void, 1 taxable, 2 zero-rated, 3 exempt, 9 blank
    RCVNAME   VARCHAR(120),     -- buyer's title and tax number
    RCVNO     VARCHAR(10),
    CRUSER    VARCHAR(10),
    CRDT      TIMESTAMP,
    MDFUSER   VARCHAR(10),
    MDFDT     TIMESTAMP,
    INVORMK   VARCHAR(250),
    TAXNAME   VARCHAR(40),      -- issuing company
    FK_INT    INTEGER,
    FK_STR    VARCHAR(40),
    FK_RMK    VARCHAR(120),
    INVOTEL   VARCHAR(20),
    INVOADD   VARCHAR(120),
    A0101XML  VARCHAR(40),      -- e-invoice messages: issue, cancellation
    A0201XML  VARCHAR(40),
    CNLRMK    VARCHAR(250),
    CNLDT     TIMESTAMP,
    CONSTRAINT PK_JACINVOM PRIMARY KEY (INVONO)
);
CREATE INDEX JACINVOM_INITDT ON JACINVOM (INITDT);
CREATE INDEX JACINVOM_FNDT ON JACINVOM (FNDT);
CREATE INDEX JACINVOM_INVODT ON JACINVOM (INVODT);

CREATE TABLE JACINVOD (
    PK_INVOD     INTEGER NOT NULL,
    INVONO       VARCHAR(20) DEFAULT '' NOT NULL,
    INVOITEMNAME VARCHAR(40),
    INVOQTY      NUMERIC(18,4),
    INVOPRICE    NUMERIC(18,4),
    INVOUNIT     VARCHAR(10) DEFAULT '' NOT NULL,
    INVORMK      VARCHAR(250),
    INVOR1       VARCHAR(250),  -- from a shipment: item number, long description
    INVOR2       VARCHAR(250),
    INVOR3       VARCHAR(250),
    CRUSER       VARCHAR(10),
    CRDT         TIMESTAMP,
    MDFUSER      VARCHAR(10),
    MDFDT        TIMESTAMP,
    INVOKG       NUMERIC(18,4),
    KGPRICE      NUMERIC(18,4),
    INVOAMT      NUMERIC(18,4),
    FK_INT       INTEGER,
    FK_STR       VARCHAR(40),
    FK_RMK       VARCHAR(120),
    CONSTRAINT PK_JACINVOD PRIMARY KEY (PK_INVOD)
);
CREATE INDEX JACINVOD_INVONO ON JACINVOD (INVONO);

COMMIT;
