// The money cells of the web order list: texts, colours and tooltips of the server's figures, and
// what a user without the finance right sees.
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_sip_finans.h"
#include "app/ekranlar/pazaryeri/pzm_sip_web.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "tests/destek/test_kaydi.h"

#include <QApplication>

#include <QtTest>

using namespace tarvix;

namespace tst_pazaryeri_sip_finans {

namespace {

// Every piece of a cell as "text#colour{tooltip}", lines joined by " | ".
QString dok(const DpxHucre &h) {
    // Flattens a cell into searchable text. A grey label followed by an orange value on one line
    // becomes "Komisyon:#64748B bilinmiyor#D97706". The expected texts depend on this exact
    // layout, so a change here means changing the rows too.
    QStringList satirlar;
    for (const DpxHucreSatiri &l : h.satirlar()) {
        QStringList p;
        for (const DpxParca &c : l) {
            // A piece holds one kind of content, and std::get_if gives null for the others. A kind
            // without a branch here leaves no trace in the text.
            if (const auto *m = std::get_if<DpxParca::Metin>(&c.icerik)) {
                QString t = m->metin;
                // A colour is written only if the piece sets one; a piece drawn in the default
                // colour shows its bare text.
                if (m->stil.renk.isValid())
                    t += m->stil.renk.name(QColor::HexRgb).toUpper().replace(u'#', QStringLiteral("#"));
                // A struck-through text gets its mark after the colour and before the tooltip, as
                // in "200,00 ₺#64748B~".
                if (m->stil.ustuCizili)
                    t += QStringLiteral("~");
                if (!m->ipucu.isEmpty())
                    t += u'{' + m->ipucu + u'}';
                p << t;
            } else if (const auto *pl = std::get_if<DpxParca::Pill>(&c.icerik)) {
                // A pill is put in brackets, with the colour of its writing, not of its
                // background.
                p << u'[' + pl->veri.metin + u']' + pl->veri.yazi.name().toUpper() +
                         (pl->ipucu.isEmpty() ? QString() : u'{' + pl->ipucu + u'}');
            } else if (const auto *o = std::get_if<DpxParca::Ozel>(&c.icerik)) {
                // Custom-drawn content has no text to read, so its tooltip in angle brackets is
                // what a test can look for.
                p << QStringLiteral("<") + o->ipucu + u'>';
            }
        }
        satirlar << p.join(u' ');
    }
    return satirlar.join(QStringLiteral(" | "));
}

PzmSiparisSatiri satir(const QByteArray &json) {
    return PzmSiparisSatiri::json(Json::parse(json.toStdString()));
}

// One finance entry as a JSON fragment. The closing brace must stay the last character, because
// siparis() inserts extra fields just before it. Kargo 0.004 and hizmet 0.01 lie on the two sides
// of the limit below which a cost counts as zero.
const char *kFinans =
    R"("finans":{"adet":2,"kar_adet":2,"siparis_fiyati":200,"komisyon":30,"komisyon_oran":21.5,)"
    R"("kargo":0.004,"stopaj":1.5,"birim_maliyet":40,"maliyet":80,"maliyet_kaynak":"stok",)"
    R"("kdv_orani":20,"kdv":12.5,"ara_kar":90,"net_kar":0,"hizmet":0.01})";

// Builds an order with one line in the given status group. Fields in finansEk are added at the end
// of the finance object and may repeat a key: with "kdv":0 the later value replaces the 12.5 from
// kFinans, and the rows rely on that.
QByteArray siparis(const QString &grup, const QString &finansEk = {}, const QString &kalemEk = {}) {
    QString f = QString::fromUtf8(kFinans);
    if (!finansEk.isEmpty())
        f.insert(f.size() - 1, u',' + finansEk);
    // The pieces must close in order: the quote after the group, then at the end the line, the
    // list and the order.
    return (QStringLiteral(R"({"siparis_no":"A","durum_grubu":")") + grup +
            QStringLiteral(R"(","tutar":250,"kargo_firma":"Aras","kargo_takip":"K1",)") +
            QStringLiteral(R"("kalemler":[{"adet":2,"fiyat":100,"indirim":5,"tutar":195)") +
            (kalemEk.isEmpty() ? QString() : u',' + kalemEk) + u',' + f + QStringLiteral("}]}"))
        .toUtf8();
}

} // namespace

// The cell functions turn a parsed order into a DpxHucre, and dok() turns that into text in which
// the rows look for parts. The last test goes one step further and lays the cells out with
// DpxHucreCizici to measure them at the web list's column widths.
class TstPazaryeriSipFinans : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A cost above 0.004 carries the minus sign and red; at or below it, its size without sign.
    void eksi_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("renk");
        QTest::newRow("0.004 sıfır") << 0.004 << "0,00 ₺"
                                     << "#0F172A";
        QTest::newRow("0.01 eksi") << 0.01 << QString(QChar(0x2212)) + "0,01 ₺"
                                   << "#DC2626";
        // A negative cost is money that came back, so −12.5 is shown as 12,50 ₺, without a sign
        // and in the normal colour.
        QTest::newRow("iade edilen gider") << -12.5 << "12,50 ₺"
                                           << "#0F172A";
    }
    void eksi() {
        QFETCH(double, x);
        QFETCH(QString, metin);
        QFETCH(QString, renk);
        // The text and the colour come from two functions that must share the same limit, or a red
        // amount could stand without its minus.
        QCOMPARE(pzmEksi(x, QStringLiteral("TRY")), metin);
        QCOMPARE(pzmEksiRengi(x).name().toUpper(), renk);
    }

    // The cells of the cases that matter, as rows: which texts, colours and tooltips they show.
    void hucreler_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("hucre");
        // var lists parts that must appear and yok parts that must not. hucre may name several
        // cells joined by +, which are then checked as one text.
        QTest::addColumn<QStringList>("var");
        QTest::addColumn<QStringList>("yok");
        const QString eksi(QChar(0x2212));
        QTest::newRow("etkin komisyon")
            << siparis(QStringLiteral("yeni")) << "komisyon" << QStringList{"İndirim:",
                                                                            eksi + "5,00 ₺#DC2626",
                                                                            "Komisyon:",
                                                                            eksi + "30,00 ₺#DC2626",
                                                                            "%21,50#0F172A",
                                                                            "Stopaj:",
                                                                            eksi + "1,50 ₺#DC2626"}
            << QStringList{"Tahmini", "İptal"};
        // Just the beginning of the tooltip is given, since the check looks for a part of the
        // text.
        QTest::newRow("tahmini komisyon")
            << siparis(QStringLiteral("yeni"), R"("komisyon_tahmini":true)") << "komisyon"
            << QStringList{"Tahmini Komisyon:", "[Tahmini]#64748B{Pazaryeri komisyon tutarı bildirmedi"}
            << QStringList{};
        // komisyon_yok wins over the amount: kFinans still carries 30, yet the cell says it is
        // unknown.
        QTest::newRow("komisyon bilinmiyor")
            << siparis(QStringLiteral("yeni"), R"("komisyon_yok":true)") << "komisyon"
            << QStringList{"Komisyon:#64748B bilinmiyor#D97706", "Komisyon (%):"} << QStringList{"Tahmini"};
        // On a cancelled order the amounts stay readable but turn from red to grey, because they
        // no longer count. Both discounts disappear, including the marketplace's 4.
        QTest::newRow("iptal satırı")
            << siparis(QStringLiteral("iptal"), R"("pazaryeri_indirim":4)") << "komisyon"
            << QStringList{"[İptal Edildi]#DC2626", eksi + "30,00 ₺#94A3B8",
                           "Stopaj:#64748B " + eksi + "1,50 ₺#94A3B8"}
            << QStringList{"İndirim:", "Pazaryeri İndirimi"};
        QTest::newRow("pazaryeri indirimi")
            << siparis(QStringLiteral("yeni"), R"("pazaryeri_indirim":4)") << "komisyon"
            << QStringList{"Pazaryeri İndirimi:#64748B{Pazaryeri İndirimi pazaryeri tarafından karşılanır",
                           "4,00 ₺#94A3B8"}
            << QStringList{};
        // No piece counts towards profit (kar_adet 0 of 2), so the return is a full one.
        QTest::newRow("tam iade") << siparis(QStringLiteral("iade"), R"("kar_adet":0,"maliyet_kaynak":"yok")")
                                  << "komisyon" << QStringList{"[İade Edildi]#B45309"}
                                  << QStringList{"Kısmi"};
        // One of the two pieces came back and one still counts, hence 1/2. The commission is red
        // again, as it belongs to the piece that remains.
        QTest::newRow("kısmi iade") << siparis(QStringLiteral("iade"), R"("kar_adet":1,"iade_adet":1)")
                                    << "komisyon"
                                    << QStringList{"[Kısmi İade 1/2]#B45309{2 adetten 1 adedi iade edildi; "
                                                   "kalan 1 adet kâra dahildir.}",
                                                   eksi + "30,00 ₺#DC2626"}
                                    << QStringList{};
        // Four cells are checked together. The lock belongs to cargo and service alone: the titles
        // of cost and other expenses are followed directly by the line break.
        QTest::newRow("iptal kilidi kargo ve hizmette")
            << siparis(QStringLiteral("iptal")) << "kargo+hizmet+maliyet+diger"
            << QStringList{"Kargo Tutarı#64748B <İptal siparişi — kâr dışı>",
                           "Hizmet Bedeli#64748B <İptal siparişi — kâr dışı>", "Birim Maliyet#64748B |",
                           "Diğer Masraflar#64748B | —#94A3B8"}
            << QStringList{"Birim Maliyet#64748B <", "Diğer Masraflar#64748B <"};
        // The amount 0.004 prints as 0,00 ₺ without a minus even when estimated. The carrier and
        // the tracking number come from the order, not from its finance.
        QTest::newRow("tahmini kargo")
            << siparis(QStringLiteral("yeni"), R"("kargo_tahmini":true)") << "kargo"
            << QStringList{"Kargo Tutarı ~", "0,00 ₺#0F172A",
                           "Tahmini — ayardaki varsayılan tutar#64748B{Pazaryeri kargo", "Aras", "K1#0F172A"}
            << QStringList{};
        // The missing cost source brings the warning and the highlight, although unit cost 40 and
        // quantity 2 are still written out.
        QTest::newRow("maliyetsiz etkin")
            << siparis(QStringLiteral("yeni"), R"("maliyet_kaynak":"yok")") << "maliyet"
            << QStringList{"Maliyet girilmemiş#92400E", "vurgulu", "40,00 ₺ × 2 adet"}
            << QStringList{"Stok kartından"};
        // With no piece counting towards profit, a missing cost changes nothing, so there is
        // neither warning nor highlight.
        QTest::newRow("iade maliyetsiz uyarısız")
            << siparis(QStringLiteral("iade"), R"("kar_adet":0,"maliyet_kaynak":"yok")") << "maliyet"
            << QStringList{"Birim Maliyet (İade)"} << QStringList{"Maliyet girilmemiş", "vurgulu"};
        // The user has the finance right here, so the cell shows profit and leaves out the
        // carrier; the yetki test shows the opposite case.
        QTest::newRow("fiyat ve kâr")
            << siparis(QStringLiteral("yeni")) << "sag"
            << QStringList{"200,00 ₺#0F172A",
                           "Birim 100,00 ₺ × 2",
                           "İndirim 5,00 ₺#B91C1C",
                           "[KDV %20]#64748B{KDV %20 · KDV farkı 12,50 ₺ (eksi ise devreden KDV).}",
                           eksi + "12,50 ₺#DC2626",
                           "Ara kâr",
                           "90,00 ₺#334155",
                           "<Ara kâr − ödenecek KDV − stopaj (cebe giren)>"}
            << QStringList{"Aras"};
        QTest::newRow("sıfır kdv eksisiz") << siparis(QStringLiteral("yeni"), R"("kdv":0)") << "sag"
                                           << QStringList{"0,00 ₺#0F172A"} << QStringList{eksi + "0,00"};
        // A cancelled order's price is struck through, and its discount is no longer listed.
        QTest::newRow("iptal fiyatı çizili")
            << siparis(QStringLiteral("iptal")) << "sag"
            << QStringList{"200,00 ₺#64748B~", "<İade/iptal: kâr dışı>"} << QStringList{"İndirim 5"};
        // A negative VAT is in the seller's favour and is shown as +3,00 ₺ in green. The breakdown
        // agrees: 10 − (8 + 3 + 1 + 1) = −3.
        QTest::newRow("devreden kdv dökümlü")
            << siparis(QStringLiteral("yeni"),
                       R"("kdv":-3,"kdv_dokumu":{"satis":10,"alis":8,"komisyon":3,"kargo":1,"hizmet":1})")
            << "sag"
            << QStringList{"+3,00 ₺#15803D",
                           "Hesaplanan KDV 10,00 ₺ − indirilecek (alış 8,00 ₺ + komisyon 3,00 ₺ + "
                           "kargo 1,00 ₺ + hizmet 1,00 ₺)\n= KDV farkı -3,00 ₺. Eksi ise devreden KDV."}
            << QStringList{};
    }
    void hucreler() {
        QFETCH(QByteArray, json);
        QFETCH(QString, hucre);
        QFETCH(QStringList, var);
        QFETCH(QStringList, yok);
        const PzmSiparisSatiri s = satir(json);
        // first() must not be called on an empty list, so the size is checked before it. k refers
        // into s, which therefore has to live until the end of the test.
        QCOMPARE(s.kalemler.size(), 1);
        const PzmSiparisKalemi &k = s.kalemler.first();
        QVERIFY(k.finans);
        QStringList parcalar;
        for (const QString &h : hucre.split(u'+')) {
            PzmFinansKarti c;
            if (h == u"komisyon")
                c = pzmKomisyonHucresi(s, k, *k.finans);
            else if (h == u"hizmet")
                c = pzmHizmetHucresi(s, *k.finans);
            else if (h == u"kargo")
                c = pzmKargoHucresi(s, *k.finans);
            else if (h == u"maliyet")
                c = pzmMaliyetHucresi(s, *k.finans);
            else if (h == u"diger")
                c = pzmDigerHucresi(s, *k.finans);
            else
                c = pzmSagHucre(s, &k, true);
            // The highlight is a flag of the card and not part of the cell, so it is added as a
            // word that the rows can look for.
            parcalar << dok(c.hucre) + (c.vurgulu ? QStringLiteral(" vurgulu") : QString());
        }
        // The separator differs from the one dok() puts between lines, so a cell's end is not
        // mistaken for a line's end. The message prints the whole text when a part is missing.
        const QString d = parcalar.join(QStringLiteral(" || "));
        for (const QString &v : var)
            QVERIFY2(d.contains(v), qPrintable(v + QStringLiteral("  in  ") + d));
        for (const QString &v : yok)
            QVERIFY2(!d.contains(v), qPrintable(v + QStringLiteral("  in  ") + d));
    }

    // The net-profit box by value and the out-of-profit mark.
    void netKar_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<bool>("disi");
        QTest::addColumn<QString>("yazi");
        QTest::newRow("sıfır yeşil") << 0.0 << false << "#16A34A";
        // −0.004 would print as zero, so it keeps the green of zero; −0.01 is the first row to
        // count as a loss.
        QTest::newRow("-0.004 yeşil") << -0.004 << false << "#16A34A";
        QTest::newRow("-0.01 kırmızı") << -0.01 << false << "#DC2626";
        // Being outside profit is decided before the value: 50 would be green, but the box is
        // grey.
        QTest::newRow("kâr dışı gri") << 50.0 << true << "#64748B";
    }
    void netKar() {
        QFETCH(double, deger);
        QFETCH(bool, disi);
        QFETCH(QString, yazi);
        const PzmNetKarKutusu k = pzmNetKarKutusu(deger, QStringLiteral("TRY"), disi);
        QCOMPARE(k.yazi.name().toUpper(), yazi);
        // The tooltip depends on disi alone, not on the sign of the value.
        QCOMPARE(k.ipucu, disi ? QStringLiteral("İade/iptal: kâr dışı")
                               : QStringLiteral("Ara kâr − ödenecek KDV − stopaj (cebe giren)"));
        QVERIFY(!k.metin.isEmpty());
    }

    // Without the finance right the price cell has no profit even when the server sent it; an
    // order without lines shows the order's own profit to a user with the right.
    void yetki() {
        const PzmSiparisSatiri s = satir(siparis(QStringLiteral("yeni")));
        // The same order and line as in the "fiyat ve kâr" row; the last argument, the finance
        // right, is what differs.
        const QString yetkisiz = dok(pzmSagHucre(s, &s.kalemler.first(), false).hucre);
        QVERIFY(!yetkisiz.contains(QStringLiteral("Ara kâr")));
        QVERIFY(!yetkisiz.contains(QStringLiteral("KDV")));
        // Without the right, the carrier takes a place in the cell where the profit would
        // otherwise stand.
        QVERIFY(yetkisiz.contains(QStringLiteral("Aras")));
        // There is no kalemler, so the line is passed as nullptr and the figures come from the
        // order's own kar. kar_disi strikes the price through and changes the profit's tooltip.
        const PzmSiparisSatiri kalemsiz = satir(
            R"({"siparis_no":"B","durum_grubu":"iade","tutar":80,"kar":{"net_kar":-4,"ara_kar":3,"kar_disi":true}})");
        const QString d = dok(pzmSagHucre(kalemsiz, nullptr, true).hucre);
        QVERIFY2(d.contains(QStringLiteral("80,00 ₺#64748B~")), qPrintable(d));
        QVERIFY2(d.contains(QStringLiteral("<İade/iptal: kâr dışı>")), qPrintable(d));
        QVERIFY(!dok(pzmSagHucre(kalemsiz, nullptr, false).hucre).contains(QStringLiteral("Ara kâr")));
    }

    // In the width the web list gives a finance column, every text of an estimated commission
    // ("Tahmini Komisyon: −99,75 ₺") and an estimated cargo note stands whole (wrapped notes
    // within their lines), in the program's font.
    void dardaMetinlerKesilmez_data() {
        QTest::addColumn<QString>("hucre");
        QTest::addColumn<int>("genislik");
        // The widths are the list's own constants, so narrowing a column there puts the texts to
        // the test here.
        QTest::newRow("tahmini komisyon") << "komisyon" << PzmSiparisListesiWeb::kKomisyonSutunu;
        QTest::newRow("tahmini kargo") << "kargo" << PzmSiparisListesiWeb::kFinansSutunu;
    }
    void dardaMetinlerKesilmez() {
        QFETCH(QString, hucre);
        QFETCH(int, genislik);
        // The theme must be applied before anything is measured, as text widths depend on its
        // font. The cast needs the running application to be a QApplication.
        temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance()));
        // The amounts replace those of kFinans with wider ones, because 30 or 0.004 would take up
        // less room than real figures.
        const PzmSiparisSatiri s =
            satir(siparis(QStringLiteral("yeni"),
                          R"("komisyon":99.75,"komisyon_tahmini":true,"kargo":109.9,"kargo_tahmini":true)"));
        const PzmSiparisKalemi &k = s.kalemler.first();
        const DpxHucre h = hucre == u"komisyon" ? pzmKomisyonHucresi(s, k, *k.finans).hucre
                                                : pzmKargoHucresi(s, *k.finans).hucre;
        QVERIFY(dok(h).contains(hucre == u"komisyon" ? QStringLiteral("Tahmini Komisyon:")
                                                     : QStringLiteral("Tahmini — ayardaki")));
        DpxHucreCizici cizici;
        // The list's cell: the column less the card's margin on each side.
        const auto dar = cizici.yerlestir(h, QRectF(0, 0, genislik - 2 * 4, 400), false, false);
        // A layout 2000 px wide serves as the reference, giving each text's width with ample room.
        const auto genis = cizici.yerlestir(h, QRectF(0, 0, 2000, 400), false, false);
        // Pieces are compared by index, so both layouts must contain the same number of them.
        QCOMPARE(dar.size(), genis.size());
        for (int i = 0; i < dar.size(); ++i) {
            // Layout entries without a piece, and those that are not text, have no text that could
            // be cut and are skipped.
            const auto *m = dar[i].parca ? std::get_if<DpxParca::Metin>(&dar[i].parca->icerik) : nullptr;
            if (!m)
                continue;
            // A wrapped text has its width spread over its lines. A note of 150 px passes on two
            // lines of 80, since 160 is at least 149.5; cut to one line of 80 it fails. The 0.5
            // allows for rounding.
            QVERIFY2(dar[i].metinGenisligi * dar[i].satirSayisi >= genis[i].metinGenisligi - 0.5,
                     qPrintable(m->metin));
            // Inside the card: each piece's width is rounded up to a whole pixel, hence the 3 px.
            QVERIFY2(dar[i].alan.right() <= genislik - 2 * 4 - DpxHucreCizici::kYatayDolgu + 3,
                     qPrintable(m->metin));
        }
    }
};

} // namespace tst_pazaryeri_sip_finans

QTEST_MAIN(tst_pazaryeri_sip_finans::TstPazaryeriSipFinans)
#include "tst_pazaryeri_sip_finans.moc"
