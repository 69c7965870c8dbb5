-- Stock movements, batches, count sheets and test records.

-- Movement documents.
CREATE TABLE JINITEMIO (
    M_ITEMIONO  VARCHAR(20) NOT NULL,
    IODT        DATE DEFAULT '8888-08-08' NOT NULL,
    REFNO       VARCHAR(40),
    IORMK       VARCHAR(60),
    IOTYPE      VARCHAR(1) DEFAULT '' NOT NULL,  -- O issue, R return, J up, K down, D scrap
    IO          SMALLINT,         -- 1 into stock, -1 out of it
    CRUSER      VARCHAR(10),
    CRDT        TIMESTAMP,
    MDFUSER     VARCHAR(10),
    MDFDT       TIMESTAMP,
    ITIOTYPE    VARCHAR(20),
    IOPCNAME    VARCHAR(40),
    FK_INT      INTEGER,
    FK_STR      VARCHAR(40),
    CUSTNO      VARCHAR(20),
    TTLCOST     NUMERIC(18,4),
    IOEMPNO     VARCHAR(20),      -- who takes or returns the goods
    IOBASEQTY   NUMERIC(18,4),
    IOKGQTY     NUMERIC(18,4),
    IOFEETQTY   NUMERIC(18,4),
    IOCTNQTY    NUMERIC(18,4),
    IORMK1      VARCHAR(120),
    IORMK2      VARCHAR(120),     -- approval stamp; empty while pending
    CT_RATIO    NUMERIC(18,4),
    CT_MTRA     NUMERIC(18,4),
    CT_DL       NUMERIC(18,4),
    CT_OVERHEAD NUMERIC(18,4),
    DT_TRANSOUT DATE,
    DT_PROD     DATE,
    NEXTPC      VARCHAR(40),
    CONSTRAINT PK_JINITEMIO PRIMARY KEY (M_ITEMIONO)
);
CREATE INDEX JINITEMIO_IODT ON JINITEMIO (IODT);

-- Movement lines. Besides the lines of the documents above, IOTYPE marks rows without a header:
-- S components of a shipment line, P components of a receipt line, U outsourcing material, W
-- work-order material.
CREATE TABLE JINITEMIOM (
    ITEMIONO  INTEGER NOT NULL,
    IODT      DATE DEFAULT '8888-08-08' NOT NULL,
    ITEMNO    VARCHAR(40) DEFAULT '' NOT NULL,
    LOTNO     VARCHAR(8) DEFAULT '' NOT NULL,  -- batch; empty: the item's own stock
    WKNO      VARCHAR(40),
    IOTYPE    VARCHAR(1) DEFAULT '' NOT NULL,
    IO        SMALLINT DEFAULT 0 NOT NULL,  -- 1 in, -1 out, 0 reserved
    IOQTY     NUMERIC(18,4) DEFAULT 0 NOT NULL,
    INWT      NUMERIC(18,4),    -- unit weight
    IOKG      NUMERIC(18,4) DEFAULT 0 NOT NULL,
    IORMK     VARCHAR(60),
    PCCTNER   INTEGER DEFAULT 0 NOT NULL,
    KGCTNER   NUMERIC(18,4),
    CTNERQTY  NUMERIC(18,4),    -- quantity awaiting approval
    CTNER     VARCHAR(8),
    PK_WKPCD  INTEGER DEFAULT 0 NOT NULL,
    CRUSER    VARCHAR(10),
    CRDT      TIMESTAMP,
    MDFUSER   VARCHAR(10),
    MDFDT     TIMESTAMP,
    WKISSUNO  VARCHAR(20),      -- the document or order that the row belongs to
    ISSUSNO   INTEGER DEFAULT 0 NOT NULL,  -- its line; 0 on movement documents
    UNITCOST  DOUBLE PRECISION DEFAULT 0 NOT NULL,
    CTN1      SMALLINT,         -- large, small and medium drums, bags
    CTN2      SMALLINT,
    CTN3      SMALLINT,
    CTN4      SMALLINT,
    FROMLOTNO VARCHAR(10),      -- source batch of a transfer
    FROMWKNO  VARCHAR(40),
    PLACENO   VARCHAR(40),      -- becomes the item's ITPLACE
    RCTN1     SMALLINT,
    RCTN2     SMALLINT,
    RCTN3     SMALLINT,
    RCTN4     SMALLINT,         -- line number
    LOTIODT   TIMESTAMP,
    LOTIOEMP  VARCHAR(20),
    ITIOTYPE  VARCHAR(20),      -- serial number of a scanned piece
    IODESC    VARCHAR(250),
    RL1       DMHARDVALUE_SINT,
    RL2       DMHARDVALUE_SINT,
    RL3       DMHARDVALUE_SINT,
    RL4       DMHARDVALUE_SINT,
    CONSTRAINT PK_JINITEMIOM PRIMARY KEY (ITEMIONO)
);
CREATE INDEX JINITEMIOM_WKISSUNO ON JINITEMIOM (WKISSUNO, ISSUSNO);
CREATE INDEX JINITEMIOM_ITEMNO ON JINITEMIOM (ITEMNO, IO);
CREATE INDEX JINITEMIOM_IODT ON JINITEMIOM (IODT);

-- Batches. THISQTY, KGCTNER, CTNERQTY and CTN1 to CTN4 are balances kept by the triggers.
CREATE TABLE JINLOTM (
    LOTNO     VARCHAR(8) NOT NULL,
    ITEMNO    VARCHAR(40),
    INITDT    TIMESTAMP,      -- received
    CUSTNO    VARCHAR(10),
    WKNO      VARCHAR(40),
    INQTY     NUMERIC(18,4),
    INWT      NUMERIC(18,4),
    THISQTY   NUMERIC(18,4) DEFAULT 0,
    PCCTNER   INTEGER,
    KGCTNER   NUMERIC(18,4),  -- current weight
    CTNERQTY  NUMERIC(18,4),  -- pending quantity
    CTNER     VARCHAR(8),
    LOTRMK    VARCHAR(250),
    LOTPLACE  VARCHAR(20),
    PCNAME    VARCHAR(20),
    UNITCOST  DOUBLE PRECISION,
    CTN1      SMALLINT,
    CTN2      SMALLINT,
    CTN3      SMALLINT,
    CTN4      SMALLINT,
    FLOWNO    VARCHAR(120),
    QCSTATE   VARCHAR(20),
    QCEMP     VARCHAR(10),
    QCDT      DATE,
    QCRMK     VARCHAR(120),
    BADQTY    NUMERIC(18,4),
    QCTOOLNO  VARCHAR(20),
    NW        NUMERIC(18,4),
    UNITCTN   NUMERIC(18,4),
    PCBOX     INTEGER,
    SUPPNO    VARCHAR(10),
    NEXTPC    VARCHAR(20),
    PK_FLOW   INTEGER,        -- drum number
    ORDSNO    INTEGER,
    QCLOTQTY  NUMERIC(18,4),
    QCSMPQTY  NUMERIC(18,4),
    QCLOTNO   VARCHAR(40),
    QCOVENNO  VARCHAR(40),
    QCNGRMK   VARCHAR(250),
    QCDEALWAY DMRMK250,
    CRUSER    VARCHAR(10),
    CRDT      TIMESTAMP,
    MDFUSER   VARCHAR(10),
    MDFDT     TIMESTAMP,
    CONSTRAINT PK_JINLOTM PRIMARY KEY (LOTNO)
);
CREATE INDEX JINLOTM_ITEMNO ON JINLOTM (ITEMNO);
CREATE INDEX JINLOTM_WKNO ON JINLOTM (WKNO);

-- Where a batch is stored.
CREATE TABLE JINLOTPLACED (
    PK_LOTPLACE INTEGER NOT NULL,
    LOTNO       VARCHAR(8),
    PLACENO     VARCHAR(40),
    PLTREM      VARCHAR(60),  -- 'X_' in front: no longer there
    CTN1        SMALLINT,
    CTN2        SMALLINT,
    CTN3        SMALLINT,
    CTN4        SMALLINT,
    CONSTRAINT PK_JINLOTPLACED PRIMARY KEY (PK_LOTPLACE)
);
CREATE INDEX JINLOTPLACED_LOTNO ON JINLOTPLACED (LOTNO);

-- Tapping-speed tests (QCTYPE 'DRILLSPD') and stock-count sheets ('[itchkqty]').
CREATE TABLE JQCWKM (
    PK_QCWKM         INTEGER NOT NULL,
    WKNO             VARCHAR(40) DEFAULT '' NOT NULL,
    WKITEMNO         VARCHAR(40),
    QCTYPE           VARCHAR(20),
    SMPLEVEL         VARCHAR(40),    -- speed standard
    QCDT             DATE DEFAULT '8888-08-08' NOT NULL,
    QCQTY            NUMERIC(18,4),
    SMPQTY           NUMERIC(18,4),  -- measurements taken
    QCEMPNO          VARCHAR(10),
    QCRESULT         VARCHAR(40),
    QCRMK            VARCHAR(250),
    PCNAME           VARCHAR(20),
    QCDATETIME       TIMESTAMP,
    PK_PROD          INTEGER,
    CUSTNO           VARCHAR(20),
    SUPPNO           VARCHAR(20),
    OKQTY            NUMERIC(18,4),
    BADQTY           NUMERIC(18,4),
    OKKG             NUMERIC(18,4),  -- spindle speed
    BADKG            NUMERIC(18,4),  -- load
    QCKG             NUMERIC(18,4),
    BADTYPE          VARCHAR(40),
    BADRMK           VARCHAR(250),
    BADRESULT        VARCHAR(60),
    BADDT            DATE,
    BADCMD1          VARCHAR(250),
    BADCMD2          VARCHAR(250),
    BADCMD3          VARCHAR(250),
    BADCMD4          VARCHAR(250),
    RPTEAM           VARCHAR(40),
    DUTYTEAM         VARCHAR(40),    -- port of the latest measurement
    CRUSER           VARCHAR(10),
    CRDT             TIMESTAMP,
    MDFUSER          VARCHAR(10),
    MDFDT            TIMESTAMP,
    BADCMD11         VARCHAR(250),
    BADCMD21         VARCHAR(250),
    BADCMD31         VARCHAR(250),
    BADCMD41         VARCHAR(250),
    CRTCMD           VARCHAR(250),
    CRTCMD1          VARCHAR(250),
    STD_MAX          NUMERIC(18,4),  -- upper limit in seconds
    STD_MIN          NUMERIC(18,4),  -- plate thickness in mm
    QCPROP1          VARCHAR(40),    -- batch number
    QCPROP2          VARCHAR(40),    -- heat number
    QCBLOB           BLOB SUB_TYPE BINARY,
    MACHINE_CUST     DMRMK_VC120,
    MACHINE_SMPQTY   DMKGQTY,
    MACHINE_REPORTNO DMPLACE40,
    TESTBASIS        DMRMK_VC120,
    BADLONGRMK       DMRMK_VC1000,
    CONSTRAINT PK_JQCWKM PRIMARY KEY (PK_QCWKM)
);
CREATE INDEX JQCWKM_QCDT ON JQCWKM (QCDT);

-- Measurements of a test (TLCHKTYPE 'DRILLSPD') and the log of incoming calls ('[CSTEL]').
CREATE TABLE JQCTLCHKD (
    PK_TLCHKD    INTEGER NOT NULL,
    FK_TLCHKM    INTEGER,        -- the test (JQCWKM); 0 on a call
    TLCHKDT      DATE,
    TLCHKTYPE    VARCHAR(20),
    TOOLNO       VARCHAR(40),    -- status; on a call the caller's number
    CHKSTDVALUE  NUMERIC(18,4),  -- sequence number
    CHKGETVALUE  NUMERIC(18,4),  -- seconds
    CHKDIFFVALUE NUMERIC(18,4),
    ALLOWVALUE   VARCHAR(40),    -- on a call: the customer
    CHKVALUERMK  VARCHAR(250),
    CRUSER       VARCHAR(10),
    CRDT         TIMESTAMP,
    MDFUSER      VARCHAR(10),
    MDFDT        TIMESTAMP,
    CONSTRAINT PK_JQCTLCHKD PRIMARY KEY (PK_TLCHKD)
);
CREATE INDEX JQCTLCHKD_FK_TLCHKM ON JQCTLCHKD (FK_TLCHKM);
CREATE INDEX JQCTLCHKD_TLCHKDT ON JQCTLCHKD (TLCHKDT);

COMMIT;
