// The order detail panel: the action bar's buttons, the finance summary's rows, the return lines,
// parcels and the invoice card as rows of cases; then the panel offscreen on the scripted server
// (sections, the extras failing, a line edit's finance shown until "Yenile", the invoice signal).
#include "app/core/tema.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_finans.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_sip_detay.h"
#include "app/ekranlar/pazaryeri/pzm_sip_detay_paneli.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sekme.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_sip_detay {

namespace {

// Checks the order detail panel on two levels. The first slots call free functions with a
// hand-built PzmDetayPaketi, which holds the order detail plus either the parsed extras or the
// error that replaced them, and compare the returned button, band, row or text. The last three
// slots build real widgets against BetikliSunucu, whose replies are scripted before the widget is
// created, and wait for loading to end before they look up children by object name. Those names
// are therefore part of what the panel must keep.
const QString kApi = QStringLiteral("/api/mobile");
// The order is read from two addresses, kDetay for the order and kEk for the extras, so one can
// fail while the other succeeds. Both contain the channel and number that the panel tests pass to
// the constructor; change them together.
const QString kDetay = QStringLiteral("/api/mobile/orders/trendyol/TY-9");
const QString kEk = QStringLiteral("/api/mobile/pazaryeri/trendyol/siparis/TY-9");

// The starting point for right checks: a test takes this set and switches off the one right it is
// about, so no other missing right can explain a closed button. Designated initialisers must
// follow the order in which the fields are declared.
PzmIzinler hepsi() {
    return {.goruntule = true,
            .siparisGoruntule = true,
            .siparisDuzenle = true,
            .pazaryeriDuzenle = true,
            .karGor = true,
            .faturaKes = true};
}

// Builds a package in one of two states: extras given fill p.ek, std::nullopt fills p.hata. An
// empty Json::object() is not the same as std::nullopt; it stands for a successful read that said
// nothing, and the rows below expect different reasons for the two.
PzmDetayPaketi paket(const QString &durum, std::optional<Json> ek, const Json &fatura = Json::object()) {
    PzmDetayPaketi p;
    p.detay = PzmSiparisDetayi::json(
        Json{{"siparis_no", "TY-9"}, {"durum", durum.toStdString()}, {"invoice", fatura}});
    // The extras are parsed with full rights, so a refusal seen in a test comes from the rights
    // passed to the function under test.
    if (ek)
        p.ek = PzmSiparisEki::json(*ek, hepsi());
    else
        p.hata = std::make_exception_ptr(
            PzmHata(QStringLiteral("Sunucu hatası."), 500, ApiErrorKind::invalidResponse));
    return p;
}

// net goes into the total and into the single line, so both tell the same story. The breakdown
// adds up to the given kdv: 83.33 − (40 + 15 + 10 + 6.33) = 12. The total has no kargo, which the
// row test uses for its zero amount. The return line's title names its source, so a test can tell
// it from one in the extras.
Json finansJson(double net, double hb = 0, bool karDisi = false) {
    return Json{{"kar_disi", karDisi},
                {"toplam",
                 {{"siparis_fiyati", 500},
                  {"hb_indirim", hb},
                  {"komisyon", 90},
                  {"net_kar", net},
                  {"kdv", 12},
                  {"kdv_dokumu",
                   {{"satis", 83.33}, {"alis", 40}, {"komisyon", 15}, {"kargo", 10}, {"hizmet", 6.33}}}}},
                {"kalemler", Json::array({{{"id", 7},
                                           {"baslik", "Kupa"},
                                           {"adet", 2},
                                           {"kar_adet", 2},
                                           {"birim_maliyet", 40},
                                           {"maliyet_kaynak", "stok_karti"},
                                           {"net_kar", net}}})},
                {"iade_kalemleri", Json::array({{{"baslik", "Finanstaki iade"}, {"acik", true}}})}};
}

} // namespace

} // namespace tst_pazaryeri_sip_detay

// These specialisations must stand in the global namespace, or one enclosing QMetaTypeId, and
// before the types are first used as test columns. That is why the test namespace is closed above
// and opened again below.
Q_DECLARE_METATYPE(tarvix::PzmDetayPaketi)
Q_DECLARE_METATYPE(tarvix::PzmIzinler)
Q_DECLARE_METATYPE(tarvix::PzmDetayDugmesi)

namespace tst_pazaryeri_sip_detay {

// The slots that build widgets create their own data folder, server and auth environment, so no
// login, request count or saved setting passes from one to another.
class TstPazaryeriSipDetay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // İşleme Al: the channel's capability, then the extras, then the server's action, then the right.
    void islemeAl_data() {
        QTest::addColumn<bool>("kanalAcik");
        QTest::addColumn<PzmDetayPaketi>("p");
        QTest::addColumn<PzmIzinler>("izin");
        QTest::addColumn<bool>("acik");
        QTest::addColumn<QString>("neden");
        const Json acik{{"aksiyonlar", {{"isleme_al", {{"acik", true}}}}}};
        const Json kapali{{"aksiyonlar", {{"isleme_al", {{"acik", false}, {"neden", "Zaten işlemde."}}}}}};
        // The rows follow the order of the checks. Here the action is open and the rights are
        // full, so just the channel can close the button, and its own reason is shown.
        QTest::newRow("kanal kapalı")
            << false << paket("yeni", acik) << hepsi() << false << "Kanal desteklemiyor.";
        // With no extras the reason is the message of the stored exception, the text paket() put
        // there.
        QTest::newRow("ek yok") << true << paket("yeni", std::nullopt) << hepsi() << false
                                << "Sunucu hatası.";
        // The extras were read but carry no isleme_al entry. Silence from the server closes the
        // button; it is not taken as permission.
        QTest::newRow("sunucu bilgi göndermedi")
            << true << paket("yeni", Json::object()) << hepsi() << false << PzmAksiyon::kBilgiYok;
        QTest::newRow("kapalı eylem")
            << true << paket("yeni", kapali) << hepsi() << false << "Zaten işlemde.";
        // The server allows the action here, yet the user's missing right still closes the button
        // with the orders.edit text.
        QTest::newRow("yetki yok") << true << paket("yeni", acik) << PzmIzinler{} << false
                                   << PzmHata::yetkiMetni(QStringLiteral("orders.edit"));
        QTest::newRow("açık") << true << paket("yeni", acik) << hepsi() << true << "";
    }
    void islemeAl() {
        QFETCH(bool, kanalAcik);
        QFETCH(PzmDetayPaketi, p);
        QFETCH(PzmIzinler, izin);
        QFETCH(bool, acik);
        QFETCH(QString, neden);
        PzmKanal k = pzmYedekKanal(QStringLiteral("trendyol"));
        // Support and reason are overwritten, so the result does not depend on what the fallback
        // channel says about this action.
        k.eylemler.islemeAl = {.destek = kanalAcik, .neden = QStringLiteral("Kanal desteklemiyor.")};
        // The extras' rights win over the tab's; the row's rights are the tab's here.
        if (p.ek)
            p.ek->izinler.reset();
        // With the extras' rights cleared, pzmDetayIzinleri falls back to izin. Without the reset,
        // the "yetki yok" row could take its rights from the package instead of from the column.
        const PzmDetayDugmesi d = pzmIslemeAlDugmesi(k, p, pzmDetayIzinleri(p, izin));
        QCOMPARE(d.acik, acik);
        QCOMPARE(d.neden, neden);
    }

    // The label button: the server's action when sent, else the status; the ZPL tooltip.
    void etiket_data() {
        QTest::addColumn<PzmDetayPaketi>("p");
        QTest::addColumn<PzmIzinler>("izin");
        QTest::addColumn<bool>("acik");
        QTest::addColumn<QString>("neden");
        QTest::addColumn<QString>("ipucu");
        const QString kargo = QStringLiteral("Kargo etiketi — Ctrl+P");
        const QString zpl = QStringLiteral("Trendyol ortak etiket (ZPL) — Ctrl+P");
        const QString iptal = QStringLiteral("İptal/iade siparişe etiket basılmaz.");
        // A cancelled order closes the button from its status alone, even though nothing was heard
        // from the server about the label.
        QTest::newRow("iptal, ek yok") << paket("iptal", std::nullopt) << hepsi() << false << iptal << kargo;
        QTest::newRow("iade, ek etiketsiz")
            << paket("iade", Json::object()) << hepsi() << false << iptal << kargo;
        // Unlike İşleme Al, the label button stays open when the extras failed: the status kargoda
        // is enough.
        QTest::newRow("kargoda, ek yok") << paket("kargoda", std::nullopt) << hepsi() << true << "" << kargo;
        // A closed action with an empty reason still needs a text for the user. The orders.edit
        // text fills in, although the rights here are full.
        QTest::newRow("sunucu kapalı, nedensiz")
            << paket("yeni", Json{{"aksiyonlar", {{"etiket", {{"acik", false}, {"neden", ""}}}}}}) << hepsi()
            << false << PzmHata::yetkiMetni(QStringLiteral("orders.edit")) << kargo;
        // The tooltip follows the server's tur even while the button is closed, so the reason and
        // the tooltip are decided independently.
        QTest::newRow("ZPL açık, yetki yok")
            << paket("hazirlaniyor",
                     Json{{"aksiyonlar", {{"etiket", {{"acik", true}, {"tur", "ty_ortak_zpl"}}}}}})
            << PzmIzinler{} << false << PzmHata::yetkiMetni(QStringLiteral("orders.edit")) << zpl;
    }
    void etiket() {
        QFETCH(PzmDetayPaketi, p);
        QFETCH(PzmIzinler, izin);
        QFETCH(bool, acik);
        QFETCH(QString, neden);
        QFETCH(QString, ipucu);
        const PzmDetayDugmesi d = pzmEtiketDugmesi(p, izin);
        QCOMPARE(d.acik, acik);
        QCOMPARE(d.neden, neden);
        QCOMPARE(d.ipucu, ipucu);
    }

    // The invoice button and the card's buttons by the state and the right.
    void fatura_data() {
        QTest::addColumn<Json>("fatura");
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<PzmDetayDugmesi>("dugme");
        QTest::addColumn<bool>("kes");
        QTest::addColumn<bool>("ilet");
        const QString yok = QStringLiteral("Bu sipariş için yapılacak fatura işlemi yok.");
        // The right is checked before the state: can_issue is true, yet the bar button shows the
        // invoices.create text and the card offers neither button.
        QTest::newRow("yetki yok") << Json{{"can_issue", true}} << false
                                   << PzmDetayDugmesi{QStringLiteral("Fatura"), false,
                                                      PzmHata::yetkiMetni(QStringLiteral("invoices.create"))}
                                   << false << false;
        QTest::newRow("işlem yok") << Json::object() << true
                                   << PzmDetayDugmesi{QStringLiteral("Fatura"), false, yok} << false << false;
        // A hint from the server replaces the general "nothing to do" text.
        QTest::newRow("işlem yok, ipucu")
            << Json{{"hint", "İptal edilen siparişe fatura kesilmez."}} << true
            << PzmDetayDugmesi{QStringLiteral("Fatura"), false,
                               QStringLiteral("İptal edilen siparişe fatura kesilmez.")}
            << false << false;
        // With an invoice already issued and upload possible, the bar button changes its label to
        // "Faturayı ilet", and the card offers sending but not issuing.
        QTest::newRow("yalnız iletim")
            << Json{{"has_invoice", true}, {"can_upload", true}} << true
            << PzmDetayDugmesi{QStringLiteral("Faturayı ilet"), true} << false << true;
        QTest::newRow("kesilebilir") << Json{{"can_issue", true}} << true
                                     << PzmDetayDugmesi{QStringLiteral("Fatura"), true} << true << false;
    }
    void fatura() {
        QFETCH(Json, fatura);
        QFETCH(bool, yetki);
        QFETCH(PzmDetayDugmesi, dugme);
        QFETCH(bool, kes);
        QFETCH(bool, ilet);
        PzmIzinler izin = hepsi();
        // Only this right varies, so the row's yetki value is the sole difference in rights.
        izin.faturaKes = yetki;
        const PzmFatura f = PzmFatura::json(fatura);
        // The whole button is compared, so label, open state and reason must agree together, and
        // fields left out of a row must hold their defaults.
        QCOMPARE(pzmFaturaDugmesi(f, izin), dugme);
        const PzmFaturaKartiDugmeleri d = pzmFaturaKartiDugmeleri(f, izin);
        QCOMPARE(d.kes, kes);
        QCOMPARE(d.ilet, ilet);
    }

    // The finance section's state: no extras, a refused right, an unsupported channel, the summary.
    void finansBolumu_data() {
        QTest::addColumn<bool>("destek");
        QTest::addColumn<PzmDetayPaketi>("p");
        QTest::addColumn<bool>("karGor");
        QTest::addColumn<int>("tur"); // 0 none, 1 band, 2 summary
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("kilit");
        const QString yetki = PzmHata::yetkiMetni(QStringLiteral("marketplace.finance"));
        // When the channel has no finance support, missing extras are no loss to the user, so the
        // section stays away. The next row turns support on, and the same failure becomes a band.
        QTest::newRow("ek yok, destek yok")
            << false << paket("kargoda", std::nullopt) << true << 0 << "" << false;
        QTest::newRow("ek yok") << true << paket("kargoda", std::nullopt) << true << 1
                                << "Finansal özet alınamadı." << false;
        // The two locked rows arrive by different ways: here the server names the missing right,
        // below the figures are present but the user's karGor is off.
        QTest::newRow("yetki yok nedeni")
            << true << paket("kargoda", Json{{"finans_neden", "yetki_yok"}}) << true << 1 << yetki << true;
        QTest::newRow("finans var, hak yok")
            << true << paket("kargoda", Json{{"finans", finansJson(3)}}) << false << 1 << yetki << true;
        // The server's desteklenmiyor wins over the channel's own support flag, which is true in
        // this row. The band has no lock, since a right would not help.
        QTest::newRow("desteklenmiyor")
            << true << paket("kargoda", Json{{"finans_neden", "desteklenmiyor"}}) << true << 1
            << "Trendyol sipariş bazlı kâr bilgisi vermiyor." << false;
        // No figures and no reason leave nothing to tell, so no section is expected, although the
        // channel supports finance.
        QTest::newRow("finans yok") << true << paket("kargoda", Json::object()) << true << 0 << "" << false;
        QTest::newRow("özet") << true << paket("kargoda", Json{{"finans", finansJson(3)}}) << true << 2 << ""
                              << false;
    }
    void finansBolumu() {
        QFETCH(bool, destek);
        QFETCH(PzmDetayPaketi, p);
        QFETCH(bool, karGor);
        QFETCH(int, tur);
        QFETCH(QString, metin);
        QFETCH(bool, kilit);
        PzmKanal k = pzmYedekKanal(QStringLiteral("trendyol"));
        k.finansDestek = destek;
        PzmIzinler izin = hepsi();
        izin.karGor = karGor;
        // std::nullopt means no line edit has supplied newer figures, so the package's own finance
        // is used.
        const PzmFinansBolumu b = pzmFinansBolumu(k, p, pzmDetayFinansi(p, std::nullopt), izin);
        // The kind is compared as a number, so the tur column depends on the enumerators' order.
        QCOMPARE(int(b.tur), tur);
        QCOMPARE(b.metin, metin);
        QCOMPARE(b.kilit, kilit);
    }

    // The summary's rows: 0.004 of Hepsiburada discount is none; above it the three rows come;
    // the VAT hint from the breakdown; the net row's text and colour.
    void finansSatirlari() {
        // Separator rows are skipped because they carry no label to compare.
        const auto etiketler = [](const PzmSiparisFinansi &f) {
            QStringList l;
            for (const PzmTutarSatiri &r : pzmFinansSatirlari(f))
                if (!r.ayirici)
                    l << r.etiket;
            return l;
        };
        const PzmSiparisFinansi az = *PzmSiparisFinansi::oku(finansJson(10, 0.004));
        QCOMPARE(etiketler(az).first(), QStringLiteral("Satış"));
        QVERIFY(!etiketler(az).contains(QStringLiteral("HB karşılar (mahsup)")));
        // With 50 of discount on 500, the sale row changes its label and the buyer's amount is
        // worked out as 500 − 50 = 450.
        const PzmSiparisFinansi hb = *PzmSiparisFinansi::oku(finansJson(10, 50));
        const QList<PzmTutarSatiri> s = pzmFinansSatirlari(hb);
        QCOMPARE(s.at(0).etiket, QStringLiteral("Satış (satıcı fiyatı)"));
        QCOMPARE(s.at(1).etiket, QStringLiteral("HB karşılar (mahsup)"));
        QCOMPARE(s.at(2).etiket, QStringLiteral("Müşteri ödedi (fatura tutarı)"));
        QCOMPARE(s.at(2).tutar, 450.0);
        for (const PzmTutarSatiri &r : s) {
            // A cost is stored as a positive 90 and shown with the true minus sign U+2212, which
            // is not the hyphen of the keyboard.
            if (r.etiket == u"Komisyon")
                QCOMPARE(r.metin(), QStringLiteral("−90,00 ₺"));
            // The JSON has no kargo, so this amount is zero and must not carry a minus sign.
            if (r.etiket == u"Kargo")
                QCOMPARE(r.metin(), QStringLiteral("0,00 ₺"));
            // The label is matched by its start, so text after "KDV" does not matter here. The
            // hint lists the breakdown's figures, not just their result of 12.
            if (r.etiket.startsWith(u"KDV"))
                QCOMPARE(r.ipucu,
                         QStringLiteral("Hesaplanan KDV 83,33 ₺ − indirilecek (alış 40,00 ₺ + komisyon "
                                        "15,00 ₺ + kargo 10,00 ₺ + hizmet 6,33 ₺). Eksi ise devreden KDV."));
        }
        // The border is half a kuruş: −0.003 would print as 0,00 and stays grey, while −0.005 is
        // already red and 0.005 green.
        QCOMPARE(pzmIsaretRengi(-0.003), QColor::fromRgba(Tema::Palet::gri900));
        QCOMPARE(pzmIsaretRengi(-0.005), QColor::fromRgba(Tema::Palet::kirmizi600));
        QCOMPARE(pzmIsaretRengi(0.005), QColor::fromRgba(Tema::Palet::yesil700));
        // An order outside profit shows a dash even though its net figure is 10, so a number is
        // not mistaken for earnings.
        QCOMPARE(pzmNetKarMetni(*PzmSiparisFinansi::oku(finansJson(10, 0, true))), QStringLiteral("—"));
        QCOMPARE(pzmNetKarMetni(hb), QStringLiteral("10,00 ₺"));
    }

    // The extras' return lines win over the finance's, also over a line edit's finance; the
    // finance's come when the extras have none. One parcel makes no band. An invoiced order shows
    // no deadline band.
    void iadeParselFatura() {
        // Both sources hold a return line with a different title, so the title that comes back
        // shows which one was chosen.
        Json ek{{"iade_kalemleri", Json::array({{{"baslik", "Ekteki iade"}, {"onaylandi", true}}})},
                {"finans", finansJson(10)}};
        const PzmDetayPaketi p = paket("iade", ek);
        const std::optional<PzmSiparisFinansi> yerine = PzmSiparisFinansi::oku(finansJson(20));
        QCOMPARE(pzmDetayIadeleri(p, pzmDetayFinansi(p, yerine)).first().baslik,
                 QStringLiteral("Ekteki iade"));
        // The two choices are separate: the edited finance replaces the package's 10 with 20,
        // while the return lines still come from the extras.
        QCOMPARE(pzmDetayFinansi(p, yerine)->toplam.netKar, 20.0);
        // Removing the key and parsing again gives extras without return lines, which is the
        // condition for the fallback to the finance.
        ek.erase("iade_kalemleri");
        const PzmDetayPaketi q = paket("iade", ek);
        QCOMPARE(pzmDetayIadeleri(q, pzmDetayFinansi(q, std::nullopt)).first().baslik,
                 QStringLiteral("Finanstaki iade"));
        // The line from finansJson has acik set. The next two checks leave it unset and reach the
        // other texts through the status code or through the defaults.
        QCOMPARE(pzmIadePili(q.ek->finans->iadeKalemleri.first()).first,
                 QStringLiteral("Talep açık — kâra dahil"));
        QCOMPARE(pzmIadePili(PzmIadeKalemi{.durumKod = QStringLiteral("Rejected")}).first,
                 QStringLiteral("Talep reddedildi"));
        QCOMPARE(pzmIadePili(PzmIadeKalemi{}).first, QStringLiteral("Kapandı"));

        // An empty text is the sign for no band; the caller needs no separate flag.
        QCOMPARE(pzmBolunmusMetni({PzmPaket{QStringLiteral("A1"), 2}}), QString());
        QCOMPARE(pzmBolunmusMetni({PzmPaket{QStringLiteral("A1"), 1}, PzmPaket{QStringLiteral("B2"), 2}}),
                 QStringLiteral("Bölünmüş sipariş: 2 paket (A1: 1 satır · B2: 2 satır)."));

        // The same three codes are tried with and without an invoice, so the empty text is shown
        // to come from hasInvoice and not from an unknown code.
        for (const QString &g :
             {QStringLiteral("son_gun"), QStringLiteral("gecikmis"), QStringLiteral("teslim_tarihi_yok")}) {
            QVERIFY(pzmFaturaSureBandi(PzmFatura{.hasInvoice = true}, g).first.isEmpty());
            QVERIFY(!pzmFaturaSureBandi(PzmFatura{}, g).first.isEmpty());
        }
        QCOMPARE(pzmFaturaDurumMetni(PzmFatura{.hasInvoice = true, .uploaded = true}),
                 QStringLiteral("Kesildi ve pazaryerine iletildi"));
    }

    // The panel on the scripted server: the sections and the label history; a line edit's finance
    // stands in until "Yenile" reads the package again; the invoice button sends the signal.
    void panel() {
        // Locals are destroyed in reverse order, so the data folder declared first outlives the
        // server, the auth environment and the widgets that may still use it.
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        // The replies must be scripted before the panel is built, since it starts to load by
        // itself. The name contains tags on purpose, and adet comes as text while the prices are
        // numbers.
        sunucu.zarfYanitla(
            "GET", kDetay, 200, true, {},
            Json{{"siparis_no", "TY-9"},
                 {"durum", "kargoda"},
                 {"musteri", "Ayşe <b>Kaya</b>"},
                 {"items",
                  Json::array({{{"baslik", "Kupa"}, {"adet", "2"}, {"fiyat", 250}, {"toplam", 500}}})},
                 {"invoice", {{"can_issue", true}}}});
        // The panel below is given an empty PzmIzinler, so the net profit and the invoice button
        // appear because of the rights sent here.
        sunucu.zarfYanitla(
            "GET", kEk, 200, true, {},
            Json{{"etiket", {{"basildi", 2}, {"son", "2025-03-14 10:30:00"}}},
                 {"finans", finansJson(10)},
                 {"izinler", {{"kar_gor", true}, {"fatura_kes", true}, {"pazaryeri_duzenle", true}}}});
        QWidget ana;
        ana.resize(470, 800);
        int kapandi = 0;
        // The panel gets ana as its parent, which deletes it at the end of the test; there must be
        // no delete here.
        auto *p = new PzmSiparisDetayPaneli(
            auth.kapsayici, pzmYedekKanal(QStringLiteral("trendyol")), QStringLiteral("TY-9"), PzmIzinler{},
            [&kapandi] { ++kapandi; }, &ana);
        p->resize(470, 800);
        ana.show();
        QCOMPARE(p->objectName(), QStringLiteral("detay-TY-9"));
        // Both conditions are needed: a value alone could be one that is still being refreshed,
        // and "not loading" alone could be true before any answer came.
        QTRY_VERIFY(p->durum().deger && !p->durum().yukleniyor);
        // The label is looked up again on each call, so no pointer is held across a rebuild of the
        // sections. A missing label gives an empty text, which lets QTRY_COMPARE keep polling
        // instead of crashing.
        const auto net = [p] {
            auto *l = p->findChild<QLabel *>(QStringLiteral("pzm-detay-net-kar"));
            return l ? l->text() : QString();
        };
        QCOMPARE(net(), QStringLiteral("10,00 ₺"));
        auto *gecmis = p->findChild<QLabel *>(QStringLiteral("pzm-detay-etiket-gecmisi"));
        QVERIFY(gecmis);
        // The server's time 2025-03-14 10:30:00 is shown as day, month, year and without seconds.
        QCOMPARE(gecmis->text(), QStringLiteral("2 kez basıldı · son 14.03.2025 10:30"));
        // The buyer's name is shown as the characters it is.
        bool ad = false;
        // The label is found by its raw text, but that alone proves little: with automatic format
        // detection QLabel would draw the tags as bold type. The format must be PlainText.
        for (QLabel *l : p->findChildren<QLabel *>())
            if (l->text() == u"Ayşe <b>Kaya</b>")
                ad = l->textFormat() == Qt::PlainText;
        QVERIFY(ad);
        QVERIFY(p->findChild<QWidget *>(QStringLiteral("pzm-detay-kalem-duzenle")));

        p->yerineFinansAyarla(PzmSiparisFinansi::oku(finansJson(-25)));
        QCOMPARE(net(), QStringLiteral("-25,00 ₺"));
        // The count is taken before the click, so the later check proves that exactly one more
        // read of the extras took place.
        const int okuma = sunucu.istekSayisi("GET", kEk);
        QVERIFY(tiklandi(p->findChild<QWidget *>(QStringLiteral("pzm-detay-yenile"))));
        QVERIFY(!p->yerineFinans());
        QTRY_COMPARE(sunucu.istekSayisi("GET", kEk), okuma + 1);
        QTRY_COMPARE(net(), QStringLiteral("10,00 ₺"));

        // The spy must be connected before the click, or the signal would be missed.
        QSignalSpy fatura(p, &PzmSiparisDetayPaneli::faturaIstendi);
        QVERIFY(tiklandi(p->findChild<QWidget *>(QStringLiteral("pzm-detay-fatura-kes"))));
        QCOMPARE(fatura.size(), 1);
        QCOMPARE(fatura.first().at(1).toString(), QStringLiteral("TY-9"));
        // Argument 2 is false for the issue button.
        QCOMPARE(fatura.first().at(2).toBool(), false);
        // Closing is reported through the callback given to the constructor, and it must run once
        // per click.
        QVERIFY(tiklandi(p->findChild<QWidget *>(QStringLiteral("pzm-detay-kapat"))));
        QCOMPARE(kapandi, 1);
    }

    // In the orders tab each open order has a panel of its own, named after it; closing empties
    // the slot.
    void sekmedeKimlik() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        auth.kapsayici.koy(std::make_unique<PzmYetenekTazeleme>());
        Json items = Json::array(
            {{{"siparis_no", "TY-1"}, {"durum", "yeni"}}, {{"siparis_no", "TY-2"}, {"durum", "yeni"}}});
        // Only the list is scripted. The detail reads of TY-1 and TY-2 have no reply set here,
        // which is enough because the test looks at which panel exists, not at its contents.
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/pazaryeri/trendyol/siparisler"), 200, true, {},
                           Json{{"items", items}, {"total", 2}, {"page", 1}, {"has_more", false}});
        PzmSiparislerAyari a;
        // A fixed day keeps the tab independent of the clock of the machine that runs the test.
        a.bugun = [] {
            return QDate(2025, 3, 14);
        };
        // The column settings go to a file in the temporary folder, so the user's own settings are
        // neither read nor changed.
        a.depo = std::make_shared<PzmSutunDosyaDeposu>(gecici.yol() + QStringLiteral("/sutunlar.json"));
        PzmSiparislerSekmesi s(auth.kapsayici, pzmYedekKanal(QStringLiteral("trendyol")), PzmIzinler{},
                               PzmSiparisSorgusu{}, QString(), a);
        s.resize(1400, 800);
        s.show();
        s.denetleyici().ac(QStringLiteral("TY-1"));
        // The panel must exist right after ac(), before any answer. QPointer turns null when the
        // object is destroyed, which a plain pointer could not show.
        QPointer<PzmSiparisDetayPaneli> ilk = s.detayYeri()->findChild<PzmSiparisDetayPaneli *>();
        QVERIFY(ilk);
        QCOMPARE(ilk->objectName(), QStringLiteral("detay-TY-1"));
        s.denetleyici().ac(QStringLiteral("TY-2"));
        // The old panel may be deleted later through the event loop, hence the wait. Looking for
        // children before this could still find two.
        QTRY_VERIFY(!ilk);
        const QList<PzmSiparisDetayPaneli *> paneller =
            s.detayYeri()->findChildren<PzmSiparisDetayPaneli *>();
        QCOMPARE(paneller.size(), 1);
        QCOMPARE(paneller.first()->no(), QStringLiteral("TY-2"));
        s.denetleyici().kapat();
        // Closing is waited for as well, since the panel's deletion need not happen within
        // kapat().
        QTRY_VERIFY(s.detayYeri()->findChildren<PzmSiparisDetayPaneli *>().isEmpty());
    }

    // The extras failing: the order still shows, the band says why, İşleme Al is closed with the
    // error, the finance section says it is not available.
    void ekHatasi() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        sunucu.zarfYanitla("GET", kDetay, 200, true, {}, Json{{"siparis_no", "TY-9"}, {"durum", "yeni"}});
        // The extras answer with an unsuccessful envelope; its message is what the band and the
        // closed button must repeat.
        sunucu.zarfYanitla("GET", kEk, 422, false, QStringLiteral("Sipariş eşlenemedi."));
        QWidget ana;
        PzmKanal k = pzmYedekKanal(QStringLiteral("trendyol"));
        // Support is switched on for both actions and the rights are full, so the failed read is
        // the one cause left for the closed button and the finance band.
        k.finansDestek = true;
        k.eylemler.islemeAl.destek = true;
        auto *p = new PzmSiparisDetayPaneli(auth.kapsayici, k, QStringLiteral("TY-9"), hepsi(), {}, &ana);
        ana.show();
        // The load must end with a value although one of its two reads failed; the extras' error
        // is kept beside the order and does not replace it.
        QTRY_VERIFY(p->durum().deger && !p->durum().yukleniyor);
        auto *bant = p->findChild<PzmBant *>(QStringLiteral("pzm-detay-ek-hata"));
        QVERIFY(bant);
        QCOMPARE(bant->metin(), QStringLiteral("Ek bilgiler alınamadı: Sipariş eşlenemedi."));
        QWidget *islem = p->findChild<QWidget *>(QStringLiteral("pzm-detay-isleme-al"));
        // The pointer is tested first, so a missing button fails the check instead of crashing on
        // isEnabled().
        QVERIFY(islem && !islem->isEnabled());
        QCOMPARE(islem->toolTip(), QStringLiteral("Sipariş eşlenemedi."));
        auto *finans = p->findChild<PzmBant *>(QStringLiteral("pzm-detay-finans-bandi"));
        QVERIFY(finans);
        // The finance band has its own fixed text; the server's message is left to the band above.
        QCOMPARE(finans->metin(), QStringLiteral("Finansal özet alınamadı."));
    }
};

} // namespace tst_pazaryeri_sip_detay

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_sip_detay::TstPazaryeriSipDetay)
#include "tst_pazaryeri_sip_detay.moc"
