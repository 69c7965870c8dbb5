-- Customers and suppliers.

CREATE TABLE JSACUSTM (
    CUSTNO        VARCHAR(10) NOT NULL,
    CUSTNAME      VARCHAR(60),
    CUSTENAME     VARCHAR(120),   -- English name
    CUSTADD       VARCHAR(60),
    CUSTADD2      VARCHAR(60),
    CUSTADD3      VARCHAR(60),
    CUSTDVADD     VARCHAR(250),   -- delivery address; a supplier's business address
    CUSTID        VARCHAR(20),    -- tax number
    CUSTTEL1      VARCHAR(40),
    CUSTTEL2      VARCHAR(40),
    CUSTFAX1      VARCHAR(40),
    CUSTFAX2      VARCHAR(40),
    CUSTCONTACT   VARCHAR(40),
    CUSTBOSS      VARCHAR(40),
    CUSTCKTTL     VARCHAR(30),    -- payee on cheques
    CUSTINVTTL    VARCHAR(30),    -- title on invoices
    CUSTID2       VARCHAR(20),
    CUSTDATE      DATE,           -- the partner's books are closed up to this day
    CUSTPAY       SMALLINT,       -- cut-off day of the accounting month, 1 to 31
    CUSTEMAIL     VARCHAR(120),
    CUSTNAMES     VARCHAR(40),    -- short name
    CUSTREM       VARCHAR(250),
    CUAREA        VARCHAR(10),
    CUSTTYPE      VARCHAR(1),     -- price basis: '0' to '9' a customer, 'A' to 'D' a supplier
    CUNATION      VARCHAR(40),
    CUSTBANKNO    VARCHAR(20),
    APBANKNAME    VARCHAR(40),
    APACCOUNTNAME VARCHAR(40),
    APACCNO       VARCHAR(8),     -- ledger account of purchases from this supplier
    APMONTH       SMALLINT,       -- supplier's cheque term, months
    APDATE        SMALLINT,       -- supplier's cheque term, or customer's maintenance interval, days
    MTRADT        SMALLINT,
    CTN1          SMALLINT,
    CTN2          SMALLINT,
    CTN3          SMALLINT,
    CTN4          SMALLINT,
    WCTN1         NUMERIC(18,3),
    WCTN2         NUMERIC(18,3),
    WCTN3         NUMERIC(18,3),
    WCTN4         NUMERIC(18,3),
    MTRARATIO     NUMERIC(9,3),   -- percentage of the price that is charged; 0: all of it
    RL1           SMALLINT,
    RL2           SMALLINT,
    RL3           SMALLINT,
    RL4           SMALLINT,
    SYSNO         VARCHAR(10),    -- parent company; the partner itself when there is none
    SALESNAME1    VARCHAR(60),
    SALESNAME2    VARCHAR(60),
    CUSTGSM       VARCHAR(60),    -- mobile telephone
    INVOTYPE      VARCHAR(10),    -- default of JPKSHIPM.TERMS
    CRUSER        VARCHAR(10),
    CRDT          TIMESTAMP,
    MDFUSER       VARCHAR(10),
    MDFDT         TIMESTAMP,
    LASTTRANDT    DATE,
    BIRTHDT       DATE,
    CUDT1         TIMESTAMP,
    CUDT2         TIMESTAMP,
    CUQTY1        NUMERIC(18,4),
    CUQTY2        NUMERIC(18,4),
    CUCDT         NUMERIC(18,4),
    CUSTCURR      VARCHAR(40),
    CURATE        NUMERIC(9,3),
    CUBLOB        BLOB SUB_TYPE TEXT,
    CUPASS        VARCHAR(20),
    CUARAMTLIMIT  NUMERIC(18,4),  -- credit limit
    CUSM1         VARCHAR(250),
    CUSM2         VARCHAR(250),
    CUPKRMK1      VARCHAR(250),
    CUPKRMK2      VARCHAR(250),
    CUARRMK       VARCHAR(250),
    CURMK1        VARCHAR(250),
    CURPRMK       VARCHAR(250),
    MEMISSUDT     DATE,           -- membership dates
    MEMINDT       DATE,
    MEMLICDT_S    DATE,
    MEMLICDT_E    DATE,
    DVID1         VARCHAR(40),    -- the company that invoices this customer
    DVID2         VARCHAR(40),
    DVID3         VARCHAR(40),
    DVID4         VARCHAR(40),
    DVID5         VARCHAR(40),
    TRAFFIC_WAY   DMRMK_VC120,
    S_TDISTANCE   DMKGQTY,
    CONSTRAINT PK_JSACUSTM PRIMARY KEY (CUSTNO)
);
CREATE INDEX JSACUSTM_CUSTTEL1 ON JSACUSTM (CUSTTEL1);

-- Three kinds of rows share this table:
--   contact log      TELDT a real date    CUSTCONTACT person,      TELRMK matter
--   address          TELDT 8888-08-09     CUSTCONTACT description, TELRMK address, TP_CUD telephone
--   special setting  TP_CUD '[CUSETUP]'   CUSTCONTACT kind,        TELRMK and CUDRMK its values
CREATE TABLE JSACUSTDTEL (
    PK_CUSTD      INTEGER NOT NULL,
    CUSTNO        VARCHAR(10),
    TELDT         DATE,
    CUSTCONTACT   VARCHAR(20),
    TELRMK        VARCHAR(250),
    CRUSER        VARCHAR(10),
    CRDT          TIMESTAMP,
    MDFUSER       VARCHAR(10),
    MDFDT         TIMESTAMP,
    TP_CUD        VARCHAR(20),
    CUDRMK        VARCHAR(250),
    CUDNUM        NUMERIC(18,4),
    LASTWEBDT     TIMESTAMP,
    DVTEL1        DMPLACE40,
    DVFAX1        DMPLACE40,
    DVCOMMUNICATE DMPLACE40,
    DVEMAIL       DMRMK_VC120,
    CONSTRAINT PK_JSACUSTDTEL PRIMARY KEY (PK_CUSTD)
);
CREATE INDEX JSACUSTDTEL_CUSTNO ON JSACUSTDTEL (CUSTNO);
CREATE INDEX JSACUSTDTEL_TP_CUD ON JSACUSTDTEL (TP_CUD);

COMMIT;
