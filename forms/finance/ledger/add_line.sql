insert into jaclegd (legno, legsno, accno, accdno, accdno1, accdno2, dbamt, cramt, legrmk,
                     legcurr, legexrate, dbcurr, crcurr, legqty, legunit, legkg, checkdt, checkno,
                     fromlegno, fromlegsno, cruser, crdt, mdfuser, mdfdt, fmiono, fmiopk)
values (:legno, gen_id(mis_sno, 1), :accno, :accdno, :accdno1, :accdno2, :dbamt, :cramt, :legrmk,
        :legcurr, :legexrate, :dbcurr, :crcurr, 0, '', :legkg, :checkdt, :checkno,
        :fromlegno, :fromlegsno, :signature, :stamp, :signature, :stamp, :fmiono, :fmiopk)
