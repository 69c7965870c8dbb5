-- Fills a new database with a company that has traded for DAYS days, up to 2024-03-15.
--
-- Everything about a document follows from its age, so companies of any age share their last weeks. A day has
-- 55 goods documents of five lines: 44 shipments, half of them from an order, and 11 receipts. Half of the
-- shipments go to 100 regular customers. A document brings ten voucher lines and is paid after 30 days.
--
-- The indexes stay active, so that they keep the statistics of empty tables until the program renews them.

SET TERM ^ ;

-- 4,000 customers, 1,000 suppliers and 20,000 items.
EXECUTE BLOCK AS
DECLARE N INTEGER = 0;
DECLARE CODE VARCHAR(10);
BEGIN
    WHILE (N < 5000) DO BEGIN
        CODE = IIF(N < 4000, 'C', 'S') || LPAD(N, 4, '0');
        INSERT INTO JSACUSTM (CUSTNO, SYSNO, CUSTTYPE, CUSTNAME, CUSTNAMES, CUSTADD, CUSTID, CUSTTEL1, CUSTFAX1,
                              CUSTCONTACT, CUSTPAY, CUSTDATE, INVOTYPE, CUAREA, CUNATION, SALESNAME1, APACCNO,
                              CRUSER, CRDT)
        VALUES (:CODE, :CODE, IIF(:N < 4000, '0', 'A'), '永豐' || :N || '工業股份有限公司', '永豐' || :N,
                '台中市西屯區工業一路' || :N || '號', 20000000 + :N, '04-2350' || LPAD(:N, 4, '0'),
                '04-2351' || LPAD(:N, 4, '0'), '陳先生', 31, '2018-12-31', '批次外加', '區' || MOD(:N, 12), '台灣',
                '業務' || MOD(:N, 8), IIF(:N < 4000, '', '5101'), 'ADMIN', '2019-01-01');
        INSERT INTO JACACCD (ACCNO, ACCDNO, ACCDNAME) VALUES (IIF(:N < 4000, '1141', '2141'), :CODE, '永豐' || :N);
        N = N + 1;
    END
    N = 0;
    WHILE (N < 20000) DO BEGIN
        CODE = 'P' || LPAD(N, 5, '0');
        INSERT INTO JSAITEMM (ITEMNO, ITEMNO2, ITNAME, ITSIZE, ITMTRA, ITUNIT, ORDUNIT, UNITCTN, ITCOST, ITPRICE,
                              PICTNO, DESCNO, ITPLACE, ITLASTQTY, CRUSER, CRDT)
        VALUES (:CODE, '類別' || MOD(:N, 40), '六角螺絲' || :N, 'M' || MOD(:N, 20) || 'x' || MOD(:N, 90), '不鏽鋼', 'PCS',
                'PCS', 1, 6, 10, :CODE, 4710000000000 + :N, 'A-' || MOD(:N, 300), 0, 'ADMIN', '2019-01-01');
        N = N + 1;
    END
END^

-- The stock is added up once, at the end.
ALTER TRIGGER JPKSHIPD_STOCK INACTIVE^
ALTER TRIGGER JPKSHIPD_CLOSE_ORDER INACTIVE^
ALTER TRIGGER JPKSHIPD_LAST_TRADE INACTIVE^
ALTER TRIGGER JPKSHIPM_LAST_TRADE INACTIVE^

CREATE PROCEDURE ADD_VOUCHER (LEGDT DATE, SERIAL INTEGER) AS
BEGIN
    INSERT INTO JACLEGM (LEGNO, LEGDT, DTSNO, FINTX, LEGSTATE, CRUSER, CRDT)
    VALUES (GEN_ID(GN_LEGNO, 1), :LEGDT, :SERIAL, 'FT', '0', 'ADMIN', :LEGDT);
END^

-- A negative amount is a credit.
CREATE PROCEDURE ADD_VOUCHER_LINE (
    ACCNO VARCHAR(8), DETAIL VARCHAR(10), AMOUNT INTEGER, SUMMARY VARCHAR(60), TAG VARCHAR(60) = '') AS
BEGIN
    INSERT INTO JACLEGD (LEGNO, LEGSNO, ACCNO, ACCDNO, ACCDNO1, ACCDNO2, DBAMT, CRAMT, LEGRMK, CHECKDT,
                         FROMLEGNO, FROMLEGSNO, FMIONO, FMIOPK, CRUSER)
    VALUES (GEN_ID(GN_LEGNO, 0), GEN_ID(MIS_SNO, 1), :ACCNO, :DETAIL, '', '', MAXVALUE(:AMOUNT, 0),
            MAXVALUE(-:AMOUNT, 0), :SUMMARY, '8888-08-08', 0, 0, :TAG, 0, 'ADMIN');
END^

EXECUTE BLOCK (DAYS INTEGER = ?) AS
DECLARE AGE INTEGER;
DECLARE LINE INTEGER;
DECLARE DT DATE;
DECLARE SALE BOOLEAN;
DECLARE ORDERED BOOLEAN;
DECLARE PAID BOOLEAN;
DECLARE SIDE INTEGER;
DECLARE DOCNO VARCHAR(14);
DECLARE PARTNER VARCHAR(10);
DECLARE ITEM VARCHAR(10);
DECLARE QTY INTEGER;
DECLARE ORDSNO INTEGER;
DECLARE SERIAL INTEGER;
BEGIN
    AGE = DAYS * 55;
    WHILE (AGE > 0) DO BEGIN
        AGE = AGE - 1;
        DT = DATE '2024-03-15' - AGE / 55;
        SERIAL = 54 - MOD(AGE, 55);
        SALE = MOD(AGE, 5) > 0;
        SIDE = IIF(SALE, 1, -1);
        ORDERED = MOD(AGE, 5) > 2;
        PAID = AGE >= 30 * 55;
        QTY = (1 + MOD(AGE, 9)) * IIF(SALE, 2, 8);
        DOCNO = IIF(SALE, 'OD', 'PI') || (1000000 - AGE);
        PARTNER = IIF(SALE, 'C' || LPAD(MOD(AGE / 5 * 37 + MOD(AGE, 5) * 13, IIF(MOD(AGE, 2) = 0, 100, 4000)), 4, '0'),
                      'S' || (4000 + MOD(AGE / 5 * 37, 1000)));

        IF (ORDERED) THEN
            INSERT INTO JSAORDERM (ORDERNO, CUSTNO, ORDERDT, ORDTYPE, CURR, EX_RATIO, P_RATIO, CRUSER, CRDT)
            VALUES (:DOCNO, :PARTNER, :DT, 'OD', 'NTD', 1, 1, 'ADMIN', :DT);
        INSERT INTO JPKSHIPM (SHIPNO, CUSTNO, SHIPDT, ARYM, SHIPTYPE, IO, CURR, EX_RATIO, TERMS, TEXRATE,
                              TTLNTARAMT, TAXAMT, CUTAMT4, SHIPDVADD, TRANSER, INVONO, PDT1, ORDERNO, CRUSER, CRDT)
        VALUES (:DOCNO, :PARTNER, :DT, EXTRACT(YEAR FROM :DT) * 100 + EXTRACT(MONTH FROM :DT), LEFT(:DOCNO, 2), 1,
                'NTD', 1, '批次外加', 5, :QTY * 100, :QTY * 5, IIF(:PAID, :QTY * 105, 0), '台中市西屯區工業一路', '', '',
                '8888-08-08', '', 'ADMIN', :DT);
        LINE = 0;
        WHILE (LINE < 5) DO BEGIN
            LINE = LINE + 1;
            ITEM = 'P' || LPAD(MOD(AGE * 7919 + LINE * 4001 + AGE / 7, 20000), 5, '0');
            ORDSNO = IIF(ORDERED, GEN_ID(MIS_SNO, 1), 0);
            IF (ORDERED) THEN
                INSERT INTO JSAORDERD (ORDSNO, ORDERNO, SERNO, ITEMNO, WKDESC1, ORDQTY, ORDPRICE, ORDUNIT, ODDVDT,
                                       ORDFN, ODTYPE, CUSTPARTNO, ODP5)
                VALUES (:ORDSNO, :DOCNO, :LINE, :ITEM, '六角螺絲', :QTY, 20, 'PCS', :DT, 'Y', 'OD', '', 0);
            INSERT INTO JPKSHIPD (SHIPSNO, SHIPNO, SDSERNO, ORDSNO, IO, ITEMNO, WKDESC1, LOTNO, SHIPQTY, SHIPPRICE,
                                  SHIPUNIT, SHIPFN, PK_PKISSUD, V16, CRUSER, CRDT)
            VALUES (GEN_ID(MIS_SNO, 1), :DOCNO, :LINE * 10, :ORDSNO, :SIDE, :ITEM, '六角螺絲', 'ITQTY', :QTY, 20,
                    'PCS', 'Y', 0, 0, 'ADMIN', :DT);
        END
        IF (PAID) THEN
            INSERT INTO JPKSHIPPAYD (PK_SHIPPAY, SHIPNO, PAYDT, PAYAMT, PAYTYPE)
            VALUES (GEN_ID(MIS_SNO, 1), :DOCNO, :DT + 30, :QTY * 105, IIF(:SALE, '銷貨收款', '進貨付款'));

        EXECUTE PROCEDURE ADD_VOUCHER(DT, SERIAL * 3 + 1);
        EXECUTE PROCEDURE ADD_VOUCHER_LINE(IIF(SALE, '1141', '2141'), PARTNER, SIDE * QTY * 105, '貨單:' || DOCNO,
                                           IIF(SALE, 'SASHIP:', 'PCHIN:') || DOCNO);
        EXECUTE PROCEDURE ADD_VOUCHER_LINE(IIF(SALE, '4101', '5101'), '', -SIDE * QTY * 100, '貨單:' || DOCNO);
        EXECUTE PROCEDURE ADD_VOUCHER_LINE(IIF(SALE, '2281', '1281'), '', -SIDE * QTY * 5, '貨單:' || DOCNO);
        EXECUTE PROCEDURE ADD_VOUCHER(DT, SERIAL * 3 + 2);
        EXECUTE PROCEDURE ADD_VOUCHER_LINE('1102', '', SIDE * QTY * 100, '貨款');
        EXECUTE PROCEDURE ADD_VOUCHER_LINE('4191', '', SIDE * QTY * 5, '貨款折讓');
        EXECUTE PROCEDURE ADD_VOUCHER_LINE(IIF(SALE, '1141', '2141'), PARTNER, -SIDE * QTY * 105, '貨款');
        EXECUTE PROCEDURE ADD_VOUCHER(DT, SERIAL * 3 + 3);
        EXECUTE PROCEDURE ADD_VOUCHER_LINE('6101', '', 60, '運費');
        EXECUTE PROCEDURE ADD_VOUCHER_LINE('6101', '', 40, '包裝');
        EXECUTE PROCEDURE ADD_VOUCHER_LINE('1281', '', 5, '運費及包裝');
        EXECUTE PROCEDURE ADD_VOUCHER_LINE('1101', '', -105, '運費及包裝');

        IF (MOD(AGE, 11) = 0) THEN BEGIN
            INSERT INTO JINITEMIO (M_ITEMIONO, IODT, IOTYPE, IO) VALUES ('J' || :AGE, :DT, 'J', 1);
            INSERT INTO JINITEMIOM (ITEMIONO, WKISSUNO, IODT, ITEMNO, IOTYPE, IO, IOQTY)
            VALUES (GEN_ID(MIS_SNO, 1), 'J' || :AGE, :DT, :ITEM, 'J', 1, 3);
        END
    END
END^
COMMIT^

MERGE INTO JSAITEMM I
USING (SELECT ITEMNO, SUM(-SHIPQTY * IO) AS QTY FROM JPKSHIPD GROUP BY ITEMNO || '', ITEMNO) MOVED
ON MOVED.ITEMNO = I.ITEMNO
WHEN MATCHED THEN UPDATE SET ITTHISQTY = ITTHISQTY + MOVED.QTY^
COMMIT^

ALTER TRIGGER JPKSHIPD_STOCK ACTIVE^
ALTER TRIGGER JPKSHIPD_CLOSE_ORDER ACTIVE^
ALTER TRIGGER JPKSHIPD_LAST_TRADE ACTIVE^
ALTER TRIGGER JPKSHIPM_LAST_TRADE ACTIVE^

-- The first reader after an update clears the old versions away, and no case should pay for that.
SELECT COUNT(*) FROM JSAITEMM^
