/*
 * Turns hand-built or JSON-parsed records into the table rows of an account's statement, invoices
 * and quotes, then compares the cells' text, links, tooltips, actions and opacity with expected
 * values. Qt Test runs a test slot once per row of its matching _data slot, so a new case is
 * usually a new data row. The two width tests put the rows in a shown DpxTablo and must wait for
 * its exposure before they measure columns. Cells are picked by fixed index, so the column order
 * of the row builders is part of what is checked. Callbacks write into locals of the running test,
 * which must outlive the cells that hold them.
 */
#include "app/ekranlar/cari/cari_sekme_hucreleri.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"

#include <QtTest>

using namespace tarvix;

namespace tst_cari_sekme_hucreleri {

namespace {

// Lets a data row carry its record as JSON text. The callers pass constData() of a QByteArray they
// hold in a local, which gives the zero-terminated text this needs.
Json json(const char *metin) {
    return Json::parse(metin);
}

// The texts and pieces of a cell, for comparing.
const DpxParca *parca(const DpxHucre &h, int sira = 0) {
    // A cell without rich lines has no pieces, so the answer is null. The returned pointer leads
    // into the cell itself and is valid only while that cell lives unchanged.
    const QList<DpxHucreSatiri> *s = h.zenginSatirlar();
    if (!s)
        return nullptr;
    // The index runs on through all lines of the cell. With lines of 2 and 3 pieces, index 3 is
    // not below 2, drops to 1, and picks the second piece of the second line.
    for (const DpxHucreSatiri &satir : *s) {
        if (sira < satir.size())
            return &satir[sira];
        sira -= int(satir.size());
    }
    // Reached when the index lies past the last piece. Callers that dereference the result at once
    // do so only where their case expects a piece.
    return nullptr;
}

// Fills only what the cell builders are tested on; the balance and the description keep their
// defaults unless a test sets them afterwards. The refId is the number that the open and delete
// callbacks report back.
EkstreSatiri ekstreSatiriYap(QString kaynak, double borc, double alacak, qint64 refId, QString belgeNo = {}) {
    EkstreSatiri s;
    s.tarih = QStringLiteral("2026-03-01");
    s.tur = QStringLiteral("Tür");
    s.kaynak = std::move(kaynak);
    s.borc = borc;
    s.alacak = alacak;
    s.refId = refId;
    s.belgeNo = std::move(belgeNo);
    return s;
}

} // namespace

class TstCariSekmeHucreleri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ekstreTonu_data() {
        // The credit is passed as 0 for each of these rows, so the tone can follow from the source
        // and the debit alone: an invoice with debit 10 is "out", the same source with debit 0 is
        // "in".
        QTest::addColumn<QString>("kaynak");
        QTest::addColumn<double>("borc");
        QTest::addColumn<QString>("ton");
        QTest::newRow("satış faturası") << "fatura" << 10.0 << "out";
        QTest::newRow("alış faturası") << "fatura" << 0.0 << "in";
        QTest::newRow("açılış") << "acilis" << 10.0 << "neutral";
        QTest::newRow("ödeme") << "hareket" << 10.0 << "pay";
        QTest::newRow("tahsilat") << "hareket" << 0.0 << "cash";
        // An unknown source and a negative debit must still give a tone. It lands with the
        // movements whose debit is not above zero.
        QTest::newRow("bilinmeyen kaynak borçsuz") << "baska" << -1.0 << "cash";
    }
    void ekstreTonu() {
        QFETCH(QString, kaynak);
        QFETCH(double, borc);
        QFETCH(QString, ton);
        // The namespace is spelled out because this slot has the same name as the function under
        // test and would hide it inside the class.
        QCOMPARE(tarvix::ekstreTonu(ekstreSatiriYap(kaynak, borc, 0, 1)), ton);
    }

    // The statement and the invoices as wide as the account's detail page lets them be in a
    // window 1100 and 1400 px wide: no column is left to a sideways scroll, and the amount column
    // ends where the row actions' column (drawn over the rows' right end) begins.
    void sekmeTablosuSigar_data() {
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<QString>("sonTutar");
        // Two tabs times two widths make four rows. Both widths are the window's less 264 px: 1100
        // - 264 = 836 and 1400 - 264 = 1136. The pairs hold plain character pointers, which gives
        // both entries one type although the literals differ in length.
        for (const auto &[sekme, sutun] : {std::pair{"ekstre", "Bakiye"}, std::pair{"faturalar", "Tutar"}}) {
            QTest::addRow("%s, 1100 px pencere", sekme) << QString(sekme) << 836 << QString(sutun);
            QTest::addRow("%s, 1400 px pencere", sekme) << QString(sekme) << 1136 << QString(sutun);
        }
    }
    void sekmeTablosuSigar() {
        QFETCH(QString, sekme);
        QFETCH(int, genislik);
        QFETCH(QString, sonTutar);
        const bool ekstre = sekme == u"ekstre";
        const QList<DpxSutun> tanim = ekstre ? ekstreSutunlari() : faturaSutunlari();
        DpxTablo tablo(tanim, kCariSekmeEnAzGenislik);
        QList<DpxSatir> satirlar;
        // Seven digits before the comma and a 14-character number make the cells wide, so that the
        // fit is tested under load rather than with short texts.
        for (int i = 0; i < 3; ++i) {
            const QString no = QStringLiteral("TRX2026000001%1").arg(i);
            if (ekstre) {
                satirlar << ekstreSatiri(ekstreSatiriYap(QStringLiteral("fatura"), 1234567.89, 0, 10 + i, no),
                                         true, {});
            } else {
                CariFatura f;
                f.id = 10 + i;
                f.faturaNo = no;
                f.tarih = QStringLiteral("2026-03-01");
                f.durumEtiketi = QStringLiteral("Onaylandı");
                f.tutar = 1234567.89;
                f.odendi = i == 0;
                f.odemeTarihi = QStringLiteral("2026-03-02");
                satirlar << tarvix::faturaSatiri(f, true, {});
            }
        }
        tablo.satirlariAyarla(satirlar);
        tablo.resize(genislik, 300);
        tablo.show();
        // Column rectangles are read only after the window is exposed, when the table has been
        // laid out at the width set above.
        QVERIFY(QTest::qWaitForWindowExposed(&tablo));
        QVERIFY(!tablo.yanaKayar());
        const QList<QRectF> sutunlar = tablo.sutunAlanlari();
        // The amount column sits at a different index in each tab, so it is found by its heading.
        // If no heading matches, -1 remains and the check below stops the test before a missing
        // column is measured.
        int tutar = -1;
        for (int i = 0; i < tanim.size(); ++i) {
            if (tanim[i].baslik == sonTutar)
                tutar = i;
        }
        QVERIFY(tutar >= 0);
        // The two edges may touch but not overlap, otherwise the row actions would be drawn over
        // the end of the amount.
        QVERIFY(sutunlar.value(tutar).right() <= tablo.sagdaKalanAlan().left());
    }

    // A document number is read back to the customer: on the account page of a 1100 px window
    // and of a 1400 px one the statement shows the longest whole (nothing shortened, so no
    // whole-text tooltip over it), for an invoice's link and a movement's number alike, and
    // the statement still needs no sideways scroll.
    void ekstreBelgeNoTamGorunur_data() {
        QTest::addColumn<int>("genislik");
        QTest::newRow("1100 px pencere") << 836;
        QTest::newRow("1400 px pencere") << 1136;
    }
    void ekstreBelgeNoTamGorunur() {
        QFETCH(int, genislik);
        const QString no = QStringLiteral("TRX2026000001002");
        // One number in two forms: the invoice shows it as a link, the movement as plain text.
        // Both share a column, so its minimum width has to suit either form.
        const QList<EkstreSatiri> kayitlar{
            ekstreSatiriYap(QStringLiteral("fatura"), 1234567.89, 0, 5002, no),
            ekstreSatiriYap(QStringLiteral("hareket"), 0, 1234567.89, 9001, no)};
        DpxTablo tablo(ekstreSutunlari(), kCariSekmeEnAzGenislik);
        QList<DpxSatir> satirlar;
        // Each record is copied, because the list is const and the description is added here only.
        // The width helper below therefore gets records without a description.
        for (EkstreSatiri k : kayitlar) {
            k.aciklama = QStringLiteral("Mart ayı toplu sevkiyatın faturası, iki parça halinde ödenecek");
            satirlar << ekstreSatiri(k, true, {});
        }
        tablo.satirlariAyarla(satirlar);
        // Raises the column's minimum to the width computed from these records' numbers. Without
        // it the column would have only its default share of the table's width.
        tablo.sutunEnAziAyarla(kEkstreBelgeSutunu, ekstreBelgeGenisligi(kayitlar));
        tablo.resize(genislik, 300);
        tablo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tablo));
        QVERIFY(!tablo.yanaKayar());
        const QRectF sutun = tablo.sutunAlanlari().value(kEkstreBelgeSutunu);
        // A cell rectangle 44 px high is made up at the top edge with the column's real left and
        // width. The probe point lies 2 px inside the padding, on the start of the text.
        const QRectF hucre(sutun.left(), 0, sutun.width(), 44);
        const QPointF nokta(hucre.left() + DpxHucreCizici::kYatayDolgu + 2, hucre.center().y());
        DpxHucreCizici cizici;
        // The tooltip serves as the measure of shortening. A link that fits answers with its own
        // tooltip, and a plain number that fits answers with nothing; a cut text would answer with
        // its full wording.
        QCOMPARE(cizici.ipucuBul(satirlar[0][kEkstreBelgeSutunu], hucre, false, nokta),
                 QStringLiteral("Fatura detayını aç"));
        QCOMPARE(cizici.ipucuBul(satirlar[1][kEkstreBelgeSutunu], hucre, false, nokta), QString());
        // The description gives way instead: one line, whole under the mouse.
        const QRectF aSutun = tablo.sutunAlanlari().value(kEkstreBelgeSutunu + 1);
        const QRectF aHucre(aSutun.left(), 0, aSutun.width(), 44);
        const QPointF aNokta(aHucre.left() + DpxHucreCizici::kYatayDolgu + 2, aHucre.center().y());
        // The description is the column right after the document number. Getting its full wording
        // as a tooltip shows that it was cut at both widths, while the number beside it was not.
        QCOMPARE(cizici.ipucuBul(satirlar[0][kEkstreBelgeSutunu + 1], aHucre, false, aNokta),
                 QStringLiteral("Mart ayı toplu sevkiyatın faturası, iki parça halinde ödenecek"));
    }

    void ekstreHucreleri_data() {
        QTest::addColumn<QString>("kaynak");
        QTest::addColumn<qint64>("refId");
        QTest::addColumn<QString>("belgeNo");
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<QString>("belgeHucresi");
        QTest::addColumn<bool>("baglantiMi");
        QTest::addColumn<bool>("silDugmesi");
        // Without a document number the link falls back to the id, so 42 becomes "#42". The edit
        // right is on here, yet an invoice row gets no delete button.
        QTest::newRow("numarasız fatura") << "fatura" << qint64(42) << "" << true << "#42" << true << false;
        QTest::newRow("numaralı fatura")
            << "fatura" << qint64(42) << "SF-1" << true << "SF-1" << true << false;
        // With id 0 there is nothing to open: the cell shows a dash and carries no link.
        QTest::newRow("bağsız fatura") << "fatura" << qint64(0) << "" << true << "—" << false << false;
        QTest::newRow("tahsilat, düzenleyen")
            << "hareket" << qint64(7) << "M-1" << true << "M-1" << false << true;
        QTest::newRow("tahsilat, salt görüntüleyen")
            << "hareket" << qint64(7) << "" << false << "—" << false << false;
        // The edit right alone is not enough for the delete button. A movement with id 0 could not
        // be named to the delete callback.
        QTest::newRow("kimliksiz tahsilat") << "hareket" << qint64(0) << "" << true << "—" << false << false;
        QTest::newRow("açılış") << "acilis" << qint64(0) << "" << true << "—" << false << false;
    }
    // The invoice link (its number or "#id"), the bold document number, and the delete button
    // only on a movement with an id and only with the edit right.
    void ekstreHucreleri() {
        QFETCH(QString, kaynak);
        QFETCH(qint64, refId);
        QFETCH(QString, belgeNo);
        QFETCH(bool, duzenle);
        QFETCH(QString, belgeHucresi);
        QFETCH(bool, baglantiMi);
        QFETCH(bool, silDugmesi);
        // The callbacks capture these lists by reference and note the ids they receive. The first
        // callback opens an invoice and the second deletes a movement, so swapping them would fill
        // the wrong list.
        QList<qint64> acilan, silinen;
        const EkstreHucreEylemleri e{[&](const EkstreSatiri &s) { acilan << s.refId; },
                                     [&](const EkstreSatiri &s) {
                                         silinen << s.refId;
                                     }};
        const DpxSatir h = ekstreSatiri(ekstreSatiriYap(kaynak, 0, 5, refId, belgeNo), duzenle, e);
        // The row must have one cell per column; the fixed indexes 2 and 7 below depend on it.
        QCOMPARE(h.size(), ekstreSutunlari().size());
        QCOMPARE(h[2].metinHali(), belgeHucresi);
        QCOMPARE(h[2].etkilesimliVar(), baglantiMi);
        // The first pair of brackets fetches the action and the second runs it. A list holding
        // exactly this id shows that the callback ran once and for the right row.
        if (baglantiMi) {
            QCOMPARE(parca(h[2])->ipucu(), QStringLiteral("Fatura detayını aç"));
            parca(h[2])->eylem()();
            QCOMPARE(acilan, QList<qint64>{refId});
        }
        // The last column holds the delete button. Checking for an interactive piece in each case
        // also proves its absence on invoices, the opening row and for viewers.
        QCOMPARE(h[7].etkilesimliVar(), silDugmesi);
        if (silDugmesi) {
            QCOMPARE(parca(h[7])->ipucu(), QStringLiteral("Hareketi sil"));
            parca(h[7])->eylem()();
            QCOMPARE(silinen, QList<qint64>{refId});
        }
    }

    void ekstreTutarlari_data() {
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("bakiye");
        QTest::addColumn<QString>("borcHucresi");
        QTest::addColumn<QString>("bakiyeHucresi");
        // The test for "above 0" is made on the raw value, not the rounded one: 0.004 is printed
        // as 0,00 but is still a debit, so no dash appears.
        QTest::newRow("yarım kuruştan az") << 0.004 << 0.004 << "0,00 ₺"
                                           << "0,00 ₺";
        // A negative debit counts as none and gives a dash, while a negative balance is a normal
        // value and keeps its minus sign.
        QTest::newRow("eksi borç") << -5.0 << -1234.5 << "—"
                                   << "-1.234,50 ₺";
        QTest::newRow("sıfır") << 0.0 << 0.0 << "—"
                               << "0,00 ₺";
    }
    // A debit shows when above 0; the balance always, with its sign.
    void ekstreTutarlari() {
        QFETCH(double, borc);
        QFETCH(double, bakiye);
        QFETCH(QString, borcHucresi);
        QFETCH(QString, bakiyeHucresi);
        // The credit is 0 in each case, which is why column 5 is expected to be a dash regardless
        // of the data row.
        EkstreSatiri s = ekstreSatiriYap(QStringLiteral("hareket"), borc, 0, 1);
        s.bakiye = bakiye;
        const DpxSatir h = ekstreSatiri(s, false, {});
        QCOMPARE(h[4].metinHali(), borcHucresi);
        QCOMPARE(h[5].metinHali(), QStringLiteral("—"));
        QCOMPARE(h[6].metinHali(), bakiyeHucresi);
    }

    void odemeCipi_data() {
        QTest::addColumn<QByteArray>("fatura");
        QTest::addColumn<bool>("duzenle");
        // Says whether there is a chip at all. When it is false the test returns right after
        // checking that, so the expected values to its right are only fillers.
        QTest::addColumn<bool>("var");
        QTest::addColumn<bool>("odendi");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("ipucu");
        QTest::addColumn<bool>("tiklanir");
        // The text is "Ödendi" even before payment; the tooltip tells what a click means. An
        // outgoing invoice speaks of money collected, an incoming one of money paid.
        QTest::newRow("açık satış") << QByteArray(R"({"yon":"giden","tutar":10,"para_birimi":"TRY"})") << true
                                    << true << false << "Ödendi"
                                    << "Bu faturanın tahsilatını aldık" << true;
        QTest::newRow("açık alış") << QByteArray(R"({"yon":"gelen","tutar":10})") << true << true << false
                                   << "Ödendi"
                                   << "Bu faturayı ödedik" << true;
        // An open invoice offers its chip only to someone who may edit. The next four cases have
        // that right and lose the chip for one reason each: currency, status code, exclusion or a
        // zero amount.
        QTest::newRow("açık, yetkisiz")
            << QByteArray(R"({"yon":"giden","tutar":10})") << false << false << false << ""
            << "" << false;
        QTest::newRow("dolar") << QByteArray(R"({"yon":"giden","tutar":10,"para_birimi":"USD"})") << true
                               << false << false << ""
                               << "" << false;
        QTest::newRow("305 kodlu") << QByteArray(R"({"yon":"giden","tutar":10,"durum_kodu":"305"})") << true
                                   << false << false << ""
                                   << "" << false;
        QTest::newRow("hesaba girmez") << QByteArray(R"({"yon":"giden","tutar":10,"hesaba_girmez":true})")
                                       << true << false << false << ""
                                       << "" << false;
        QTest::newRow("sıfır tutar") << QByteArray(R"({"yon":"giden","tutar":0})") << true << false << false
                                     << ""
                                     << "" << false;
        QTest::newRow("ödenmiş, tarihsiz")
            << QByteArray(R"({"yon":"giden","tutar":10,"odendi":true,"odeme_id":5})") << true << true << true
            << "Ödendi"
            << "Ödeme kaydını geri almak için tıklayın" << true;
        // A paid invoice keeps its chip for viewers too, as information without a click. The
        // stored date 2026-02-03 is shown as 03.02.2026.
        QTest::newRow("ödenmiş, tarihli, yetkisiz")
            << QByteArray(R"({"tutar":10,"odendi":true,"odeme_id":5,"odeme_tarihi":"2026-02-03"})") << false
            << true << true << "Ödendi · 03.02.2026"
            << "Bu fatura ödendi olarak işaretli" << false;
        // The paid flag without a payment id is treated as still open, so a click marks the
        // invoice instead of undoing. With no direction given, the wording is that of an outgoing
        // invoice.
        QTest::newRow("ödenmiş sayılmaz: hareketsiz")
            << QByteArray(R"({"tutar":10,"odendi":true})") << true << true << false << "Ödendi"
            << "Bu faturanın tahsilatını aldık" << true;
    }
    void odemeCipi() {
        QFETCH(QByteArray, fatura);
        QFETCH(bool, duzenle);
        QFETCH(bool, var);
        QFETCH(bool, odendi);
        QFETCH(QString, metin);
        QFETCH(QString, ipucu);
        QFETCH(bool, tiklanir);
        // Counting both callbacks, not just the expected one, shows that a click on a paid chip
        // undoes and never marks, and the other way round.
        int isaretlenen = 0, geriAlinan = 0;
        const std::optional<OdemeCipi> c = OdemeCipi::icin(
            CariFatura::json(json(fatura.constData())), duzenle, [&] { ++isaretlenen; },
            [&] { ++geriAlinan; });
        QCOMPARE(c.has_value(), var);
        if (!c)
            return;
        QCOMPARE(c->odendi, odendi);
        QCOMPARE(c->metin, metin);
        QCOMPARE(c->ipucu, ipucu);
        QCOMPARE(c->tiklanir(), tiklanir);
        // The piece drawn in the table is built from the chip, so its tooltip and its clickability
        // must match the chip's own.
        const DpxParca p = c->parca();
        QCOMPARE(p.ipucu(), ipucu);
        QCOMPARE(p.etkilesimli(), tiklanir);
        if (tiklanir) {
            p.eylem()();
            QCOMPARE(isaretlenen, odendi ? 0 : 1);
            QCOMPARE(geriAlinan, odendi ? 1 : 0);
        }
    }

    void faturaSatiri_data() {
        QTest::addColumn<QByteArray>("fatura");
        QTest::addColumn<double>("opaklik");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("durumIpucu");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<bool>("cizili");
        QTest::addColumn<QString>("no");
        QTest::newRow("geçerli")
            << QByteArray(R"({"id":3,"fatura_no":"SF-1","tutar":1234.5,"durum_etiket":"Onaylandı"})") << 1.0
            << "Onaylandı"
            << ""
            << "1.234,50 ₺" << false << "SF-1";
        // The status text falls back in steps: label, then code, then a dash. Likewise a missing
        // invoice number is replaced by "#" and the id, here "#3".
        QTest::newRow("etiketsiz, kodlu")
            << QByteArray(R"({"id":3,"tutar":1,"durum_kodu":"100"})") << 1.0 << "100"
            << ""
            << "1,00 ₺" << false << "#3";
        QTest::newRow("durumsuz") << QByteArray(R"({"id":3,"tutar":1})") << 1.0 << "—"
                                  << ""
                                  << "1,00 ₺" << false << "#3";
        QTest::newRow("dolar") << QByteArray(R"({"id":3,"tutar":99,"para_birimi":"USD"})") << 1.0 << "—"
                               << ""
                               << "99,00 $" << false << "#3";
        // Code 305 wins over the label: "X" is sent and "İptal" is shown. An invoice excluded by
        // its flag keeps its label if it has one and otherwise reads "Reddedildi".
        QTest::newRow("305: iptal") << QByteArray(
                                           R"({"id":3,"tutar":5,"durum_kodu":"305","durum_etiket":"X"})")
                                    << 0.75 << "İptal" << QString(kFaturaIptalIpucu) << "5,00 ₺" << true
                                    << "#3";
        QTest::newRow("hesaba girmez, etiketsiz")
            << QByteArray(R"({"id":3,"tutar":5,"hesaba_girmez":true})") << 0.75 << "Reddedildi"
            << QString(kFaturaIptalIpucu) << "5,00 ₺" << true << "#3";
        QTest::newRow("hesaba girmez, etiketli")
            << QByteArray(R"({"id":3,"tutar":5,"hesaba_girmez":true,"durum_etiket":"Reddedilen"})") << 0.75
            << "Reddedilen" << QString(kFaturaIptalIpucu) << "5,00 ₺" << true << "#3";
    }
    // Excluded invoices: dimmed, their status a red chip with the tooltip, the amount struck.
    void faturaSatiri() {
        QFETCH(QByteArray, fatura);
        QFETCH(double, opaklik);
        QFETCH(QString, durum);
        QFETCH(QString, durumIpucu);
        QFETCH(QString, tutar);
        QFETCH(bool, cizili);
        QFETCH(QString, no);
        const CariFatura f = CariFatura::json(json(fatura.constData()));
        QCOMPARE(faturaOpakligi(f), opaklik);
        const DpxSatir h = tarvix::faturaSatiri(f, true, {});
        QCOMPARE(h.size(), faturaSutunlari().size());
        QCOMPARE(h[2].metinHali(), no);
        QCOMPARE(h[3].metinHali(), durum);
        QCOMPARE(h[3].ipucuVar(), !durumIpucu.isEmpty());
        if (!durumIpucu.isEmpty())
            QCOMPARE(parca(h[3])->ipucu(), durumIpucu);
        QCOMPARE(h[4].metinHali(), tutar);
        // The pointer is checked before use, and std::get throws if the piece holds something
        // other than text. The strike-through is part of the text style, so it cannot be seen in
        // metinHali().
        const DpxParca *tp = parca(h[4]);
        QVERIFY(tp);
        QCOMPARE(std::get<DpxParca::Metin>(tp->icerik).stil.ustuCizili, cizili);
        QCOMPARE(h[5].metinHali(), QStringLiteral("Gör ›"));
    }

    void teklifBasligi_data() {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("gosterilen");
        // This letter takes two bytes in UTF-8 but one QChar, so a limit counted in bytes would
        // cut the 48-character title and fail the next case.
        const QString k48 = QString(48, u'ş');
        QTest::newRow("boş") << ""
                             << "—";
        QTest::newRow("tam 48") << k48 << k48;
        // The first 48 characters stay and the ellipsis is added after them, so the shown text is
        // 49 characters long.
        QTest::newRow("49") << k48 + u'x' << k48 + QStringLiteral("…");
    }
    void teklifBasligi() {
        QFETCH(QString, baslik);
        QFETCH(QString, gosterilen);
        QCOMPARE(teklifBasligiKisa(baslik), gosterilen);
        CariTeklif t;
        t.baslik = baslik;
        const DpxSatir h = teklifSatiri(t, false, {});
        QCOMPARE(h[2].metinHali(), gosterilen);
        // The tooltip holds the whole title.
        QCOMPARE(parca(h[2]) ? parca(h[2])->ipucu() : QString(), baslik);
    }

    void teklifSutunlari_data() {
        QTest::addColumn<QByteArray>("sayfa");
        QTest::addColumn<QStringList>("basliklar");
        QTest::addColumn<QStringList>("tutarlar");
        // A null amount counts as no amount, just like a missing key, so the column is left out
        // and the untitled one moves up to index 4.
        QTest::newRow("tutarsız") << QByteArray(R"([{"id":1},{"id":2,"tutar":null}])")
                                  << QStringList{"Tarih", "Teklif No", "Başlık", "Durum", ""}
                                  << QStringList{};
        // Zero is an amount and is enough to bring the column in. The quote without one then shows
        // a dash in it.
        QTest::newRow("biri sıfır tutarlı")
            << QByteArray(R"([{"id":1,"tutar":0},{"id":2},{"id":3,"tutar":5,"para_birimi":"EUR"}])")
            << QStringList{"Tarih", "Teklif No", "Başlık", "Durum", "Tutar", ""}
            << QStringList{"0,00 ₺", "—", "5,00 €"};
    }
    // "Tutar" exists only when a quote of the page carries an amount, zero included.
    void teklifSutunlari() {
        QFETCH(QByteArray, sayfa);
        QFETCH(QStringList, basliklar);
        QFETCH(QStringList, tutarlar);
        QList<CariTeklif> teklifler;
        for (const Json &e : json(sayfa.constData()))
            teklifler << CariTeklif::json(e);
        // Decided once for the whole page and handed to both the columns and each row. Different
        // answers would give rows whose cell count does not fit the headings.
        const bool tutarVar = teklifTutarVar(teklifler);
        QStringList b;
        for (const DpxSutun &s : tarvix::teklifSutunlari(tutarVar))
            b << s.baslik;
        QCOMPARE(b, basliklar);
        QStringList t;
        for (const CariTeklif &k : teklifler) {
            const DpxSatir h = teklifSatiri(k, tutarVar, {});
            QCOMPARE(h.size(), basliklar.size());
            QCOMPARE(h[1].metinHali(), QStringLiteral("#") + QString::number(k.id));
            // Index 4 is the amount only when that column exists; otherwise it is the last,
            // untitled column.
            if (tutarVar)
                t << h[4].metinHali();
        }
        QCOMPARE(t, tutarlar);
    }

    void sayfalama_data() {
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<int>("sayfaSayisi");
        QTest::addColumn<qint64>("bas");
        QTest::addColumn<qint64>("bit");
        // With 20 per page, 45 records need 3 pages. Page 3 starts at (3 - 1) * 20 + 1 = 41 and
        // ends at 45, the total, rather than at 60.
        QTest::newRow("45 kayıt, 3. sayfa") << 3 << qint64(45) << 3 << qint64(41) << qint64(45);
        // No records still make one page, and the range is 0 to 0 instead of starting at 1. In the
        // next case exactly 20 records must not open a second page.
        QTest::newRow("boş") << 1 << qint64(0) << 1 << qint64(0) << qint64(0);
        QTest::newRow("tam 20") << 1 << qint64(20) << 1 << qint64(1) << qint64(20);
    }
    void sayfalama() {
        QFETCH(int, sayfa);
        QFETCH(qint64, toplam);
        QFETCH(int, sayfaSayisi);
        QFETCH(qint64, bas);
        QFETCH(qint64, bit);
        const DpxSayfalama::Ayar a = DpxSayfalama::Ayar::hesapla(sayfa, toplam, 20, {});
        QCOMPARE(a.sayfaSayisi, sayfaSayisi);
        QCOMPARE(a.bas, bas);
        QCOMPARE(a.bit, bit);
        QVERIFY(!a.boyut);
    }
};

} // namespace tst_cari_sekme_hucreleri

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this source file, so the generated .moc has to be included
// after it; otherwise its meta-object code would not be linked in.
QTEST_MAIN(tst_cari_sekme_hucreleri::TstCariSekmeHucreleri)
#include "tst_cari_sekme_hucreleri.moc"
