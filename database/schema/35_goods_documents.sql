-- Goods documents: shipments, receipts and lend-outs, with their returns.
--
-- SHIPTYPE: OD sales shipment, PI purchase receipt, SU outsourcing receipt, OT lend-out; only read
-- are PK packing issue, OB complaint or lend-out return, OR remake, ON not into stock, SA and SC.
-- It has no index on purpose: with so few values one would mislead the optimiser.

CREATE TABLE JPKSHIPM (
    SHIPNO        VARCHAR(14) NOT NULL,
    CUSTNO        VARCHAR(10) DEFAULT '' NOT NULL,
    SHIPDT        DATE DEFAULT '8888-08-08' NOT NULL,
    SHIPDVADD     VARCHAR(100),     -- delivery address; on a receipt the supplier's number
    ARYM          INTEGER DEFAULT 0 NOT NULL,  -- accounting month
    TEXRATE       NUMERIC(9,3),     -- tax rate in percent
    SMRMK         VARCHAR(60),
    TRANSER       VARCHAR(10),      -- carrier, a partner
    CURR          VARCHAR(10),
    EX_RATIO      NUMERIC(18,4),
    DEST          VARCHAR(40),
    TERMS         VARCHAR(40),      -- invoice method: 批次 or 隨貨, 外加 or 含稅; 空白
    PAYMENT       VARCHAR(250),
    SHIPMRK       VARCHAR(250),     -- note on a walk-in customer
    SHIPFROM      VARCHAR(40),      -- receiver's telephone
    SHIPTO        VARCHAR(40),
    LCNO          VARCHAR(40),
    SHIPTYPE      VARCHAR(10),
    IO            SMALLINT,         -- 1 normal, -1 return, 0 lend-out
    SHIPNAME      VARCHAR(20),      -- who delivers
    SHIPCO        VARCHAR(20),
    ETA           DATE,             -- export cut-off; on a lend-out the day all was back
    SONO          VARCHAR(20),
    HBNO          VARCHAR(20),      -- hand-written voucher
    EXITNAME      VARCHAR(60),      -- receiver
    TTLPLT        SMALLINT,
    TAXAMT        NUMERIC(18,4),
    SYSNO         VARCHAR(10),
    TTLNTARAMT    NUMERIC(18,4),    -- amount without tax, negative on a return
    PDT1          DATE,             -- invoice date
    PDT2          DATE,
    INVONO        VARCHAR(20),
    TTLCURRAMT    NUMERIC(18,4),
    CUTAMT1       NUMERIC(18,4),
    CUTAMT2       NUMERIC(18,4),
    CUTAMT3       NUMERIC(18,4),
    CUTAMT4       NUMERIC(18,4),    -- settled so far: the sum of JPKSHIPPAYD.PAYAMT
    ADDAMT1       NUMERIC(18,4),
    ADDAMT2       NUMERIC(18,4),
    ADDAMT3       NUMERIC(18,4),
    ADDAMT4       NUMERIC(18,4),
    SHIPSTYLE     VARCHAR(20),      -- delivery method
    CRUSER        VARCHAR(10),
    CRDT          TIMESTAMP,
    MDFUSER       VARCHAR(10),
    MDFDT         TIMESTAMP,
    FK_AR         INTEGER,
    FK_AP         INTEGER,
    PKRMK         VARCHAR(250),
    ARAMTRMK      VARCHAR(250),
    SMRMK1        VARCHAR(250),
    SMRMK2        VARCHAR(250),
    KMS           NUMERIC(18,4),
    MILES         NUMERIC(18,4),
    DT_ETL        DATE,
    DT_ETA        DATE,
    DT_MTRY       DATE,
    DT_SHIP       DATE,             -- delivery date
    DT_LC         DATE,
    ADDRMK1       VARCHAR(120),
    ADDRMK2       VARCHAR(120),
    ADDRMK3       VARCHAR(120),
    ADDRMK4       VARCHAR(120),
    CUTRMK1       VARCHAR(120),
    CUTRMK2       VARCHAR(120),
    CUTRMK3       VARCHAR(120),
    CUTRMK4       VARCHAR(120),
    ORDERNO       VARCHAR(40),
    CUSTPO        VARCHAR(40),
    PLTTYPE       VARCHAR(40),
    PLTKG         NUMERIC(18,4),
    SUPPNO        VARCHAR(40),
    APYM          INTEGER,
    SMBLOB        BLOB SUB_TYPE TEXT,
    CARGONO       VARCHAR(40),
    SEALNO        VARCHAR(40),
    CGDT          TIMESTAMP,
    SALES         VARCHAR(20),
    CASHER        VARCHAR(20),
    SHIFTNO       VARCHAR(20),
    DIVNO         VARCHAR(20),
    PROFER1       VARCHAR(20),
    PROFAMT1      NUMERIC(18,4),
    PROFER2       VARCHAR(20),
    PROFAMT2      NUMERIC(18,4),
    PROFER3       VARCHAR(20),
    PROFAMT3      NUMERIC(18,4),
    FNPLT         INTEGER,
    FNDT_PLT      TIMESTAMP,
    DVCOMMUNICATE DMPLACE40,
    DVEMAIL       DMRMK_VC120,
    TRAFFIC_WAY   DMRMK_VC120,
    CONSTRAINT PK_JPKSHIPM PRIMARY KEY (SHIPNO)
);
CREATE INDEX JPKSHIPM_SHIPDT ON JPKSHIPM (SHIPDT);
CREATE INDEX JPKSHIPM_CUSTNO ON JPKSHIPM (CUSTNO, SHIPDT);
CREATE DESCENDING INDEX JPKSHIPM_LATEST ON JPKSHIPM (CUSTNO, SHIPDT);
-- A partner's unpaid documents, which stay few however many are paid. A query must spell the expression alike.
CREATE INDEX JPKSHIPM_UNPAID ON JPKSHIPM COMPUTED BY (IIF(TTLNTARAMT + TAXAMT <> CUTAMT4, CUSTNO, NULL));
CREATE INDEX JPKSHIPM_ARYM ON JPKSHIPM (ARYM);
CREATE INDEX JPKSHIPM_PDT1 ON JPKSHIPM (PDT1);
CREATE INDEX JPKSHIPM_ORDERNO ON JPKSHIPM (ORDERNO);

-- LOTNO is the stock marker: 'ITQTY' the line moves its item, '零件領料' or '零件入庫' its component
-- rows in JINITEMIOM move stock instead. It is empty until the document is saved, and on lend-outs.
CREATE TABLE JPKSHIPD (
    SHIPSNO     INTEGER NOT NULL,
    SHIPNO      VARCHAR(14),
    ORDSNO      INTEGER,        -- the order line, if any
    IO          SMALLINT,       -- 1 out of stock, -1 into stock, 0 lend-out
    CUSTPARTNO  VARCHAR(40),
    ITEMNO      VARCHAR(40),    -- beginning with '*': a plain-text line
    WKNO        VARCHAR(40),    -- source note or serial number
    WKDESC1     VARCHAR(40),    -- name and specification as printed
    WKDESC2     VARCHAR(250),
    LOTNO       VARCHAR(8),
    SHIPQTY     NUMERIC(18,4),  -- on a lend-out: what is still out
    SHIPUNIT    VARCHAR(10),
    SHIPPRICE   NUMERIC(18,4),
    NW          NUMERIC(18,4),
    CTNERQTY    NUMERIC(18,4),  -- packages
    UNITCTN     NUMERIC(18,4),  -- quantity in a package
    ITUNIT_UNIT NUMERIC(18,4),
    CTNERNAME   VARCHAR(20),    -- package material
    SHIPKG      NUMERIC(18,4),
    SHIPFN      VARCHAR(1),     -- 'Y' closes the order line
    SDRMK       VARCHAR(250),
    WT          NUMERIC(18,3),  -- unit weight
    CTN1        SMALLINT,
    CTN2        SMALLINT,
    CTN3        SMALLINT,
    CTN4        SMALLINT,
    ACYM        INTEGER,
    CRUSER      VARCHAR(10),
    CRDT        TIMESTAMP,
    MDFUSER     VARCHAR(10),
    MDFDT       TIMESTAMP,
    UNIT_ITUNIT NUMERIC(18,4),
    CARGONO     VARCHAR(40),    -- colour
    PLT_S       VARCHAR(10),
    PLT_E       VARCHAR(10),
    CNO_S       SMALLINT,
    CNO_EXT     VARCHAR(10),
    GWADD       NUMERIC(18,4),  -- package weight
    PACKRMK     VARCHAR(120),
    PKQTY       NUMERIC(18,4),
    KGPRICE     NUMERIC(18,4),
    MANO        VARCHAR(40),
    MAKG        NUMERIC(18,4),
    PLTID       VARCHAR(8),
    PNO_S       SMALLINT,
    PCBOX       NUMERIC(18,4),
    PK_PKISSUD  INTEGER,
    V1          NUMERIC(18,4),  -- lend-outs: V1 to V4 are the returns
    V2          NUMERIC(18,4),
    V3          NUMERIC(18,4),
    V4          NUMERIC(18,4),
    V5          NUMERIC(18,4),
    V6          NUMERIC(18,4),
    V7          NUMERIC(18,4),
    V8          NUMERIC(18,4),
    V9          NUMERIC(18,4),
    V10         NUMERIC(18,4),  -- lend-outs: quantity lent
    V11         NUMERIC(18,4),
    V12         NUMERIC(18,4),
    V13         NUMERIC(18,4),
    V14         NUMERIC(18,4),
    V15         NUMERIC(18,4),  -- the salesperson's price
    V16         NUMERIC(18,4),  -- maintenance interval in days
    V17         NUMERIC(18,4),  -- quantity as catties.taels
    V18         NUMERIC(18,4),  -- reference cost
    V19         NUMERIC(18,4),  -- price per package
    V20         NUMERIC(18,4),  -- quantity to be picked
    SDSERNO     NUMERIC(9,3),   -- line number
    SDBLOB      BLOB SUB_TYPE BINARY,
    TOCUSTNO    VARCHAR(40),    -- project, a partner
    D_RPT_SERNO DMPLACE40,
    SHIP120STR1 DMRMK_VC120,
    SHIP120STR2 DMRMK_VC120,
    SHIP120STR3 DMRMK_VC120,
    CONSTRAINT PK_JPKSHIPD PRIMARY KEY (SHIPSNO)
);
CREATE INDEX JPKSHIPD_SHIPNO ON JPKSHIPD (SHIPNO);
CREATE INDEX JPKSHIPD_ORDSNO ON JPKSHIPD (ORDSNO);
CREATE INDEX JPKSHIPD_ITEMNO ON JPKSHIPD (ITEMNO);
CREATE INDEX JPKSHIPD_PK_PKISSUD ON JPKSHIPD (PK_PKISSUD);

COMMIT;
