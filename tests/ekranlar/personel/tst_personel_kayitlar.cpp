// The staff records: the record form's inputs, checks and body by the type's flags as a table;
// the calendar's events and month read as rows; the row actions by rights and the server's flags;
// and against the stand-in the records screen (route, columns, chips, pager, inline form by width
// and right), a record entered inline and a payout whose outcome was lost settled once.
#include "app/core/tema.h"
#include "app/ekranlar/personel/kayit_formu.h"
#include "app/ekranlar/personel/kayit_formu_verisi.h"
#include "app/ekranlar/personel/kayit_takvimi.h"
#include "app/ekranlar/personel/personel_ekrani_uret.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_kayit_ekrani.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/ekranlar/takvim/ortak/takvim_ay_gorunumu.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tablo_sigar.h"
#include "tests/destek/tiklama.h"
#include "tests/destek/yakalanan_hata.h"

#include <QLabel>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_personel_kayitlar {

namespace {

// User ids that DemoOturumu signs in with. They are typed qint64 because QTest requires a value
// streamed into a row to have exactly the type its addColumn declared; a plain int would stop the
// run.
constexpr qint64 kIk = 191, kSef = 192, kIzleyici = 193;

// Malformed text throws a parse error here, so a typo in a fixture ends the test at the helper
// instead of passing on as an empty object.
Json js(const char *metin) {
    return Json::parse(metin);
}

// Built-in types are taken as the app defines them, so the tests follow their real flags. Any
// other key falls through to the training type below, which means a built-in key has to be spelled
// exactly.
KayitTuru tur(const QString &anahtar) {
    if (std::optional<KayitTuru> t = KayitTuru::yerlesik(anahtar))
        return *t;
    // A type the server defines: dated with an amount, no end date is asked of it by its flags.
    return KayitTuru::json(anahtar,
                           js(R"({"baslik":"Eğitimler","tekil":"Eğitim","tarihli":true,"tutarli":true,
        "varsayilan_durum":"planned","durumlar":{"planned":"Planlandı","done":"Yapıldı"},"baslangic_durumlari":["planned"]})"));
}

// The two people cover both label forms and both states: id 5 has a staff number and no status, id
// 6 is passive with an empty number. "annual" is the first leave type, and a new leave record is
// expected to start with it.
PersonelSecenekleri secenekler() {
    return PersonelSecenekleri::json(js(R"({"personeller":[{"id":5,"ad":"Ali Veli","sicil":"P5"},
        {"id":6,"ad":"Eski Kişi","sicil":"","durum":"pasif"}],"izin_turleri":{"annual":"Yıllık İzin","sick":"Hastalık"}})"));
}

// The ledger's movements of an advance: (direction, amount).
QList<std::pair<QString, double>> hareketler(PersonelIstemci &c, qint64 kayitId) {
    // The ledger is searched by the text AVS-<id>, so the size of the result tells how often money
    // moved for that one advance: empty before a payout, one row after it. The read goes through
    // the server, not through what the screen believes.
    const Json zarf = bekle(c._al(QStringLiteral("/finans/hareketler"),
                                  {{QStringLiteral("tur"), QStringLiteral("personel")},
                                   {QStringLiteral("q"), QStringLiteral("AVS-%1").arg(kayitId)}}));
    QList<std::pair<QString, double>> l;
    for (const Json &h : zarf["data"]["items"])
        l.append({QString::fromStdString(h.value("yon", std::string())), h.value("tutar", 0.0)});
    return l;
}

void anahtar(DemoOturumu &d, const Json &ayar) {
    QString hata;
    QVERIFY2(d.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
}

// One screen in its own window, built from a route. The window is the screen's parent and deletes
// it, so an Ekran must be declared after the DemoOturumu it uses and thereby be destroyed before
// it.
struct Ekran {
    QWidget pencere;
    PersonelKayitEkrani *ekran = nullptr;

    // The route passes through the parser and the screen factory, query part included, so the
    // tests also cover that wiring. If the factory yields another kind of widget, the cast leaves
    // ekran null and hazir() answers false.
    Ekran(DemoOturumu &d, const QString &rota, QSize boyut = {1400, 860}) {
        pencere.resize(boyut);
        const EkranKurucu k = personelEkraniUret(RotaParcalari::ayristir(rota));
        ekran = qobject_cast<PersonelKayitEkrani *>(k.kur(*d.oturum, &pencere));
        if (!ekran)
            return;
        // The day is pinned before the window is shown. Otherwise the screen would take the real
        // date, and expectations counted from testGunu(), such as the calendar's first day, would
        // change with the clock.
        ekran->bugunAyarla([] { return DemoOturumu::testGunu(); });
        // The window gets no layout here, so the screen does not follow its size and has to be
        // resized by itself. The width matters: it decides whether the inline form is shown.
        ekran->resize(boyut);
        pencere.show();
    }
    // Both halves are needed: after a filter the previous page may still be held, and only the
    // loading flag tells that it is old. The condition is tried at once, so a caller relies on its
    // click having already started the load. A timeout gives false.
    bool hazir() const {
        return ekran && QTest::qWaitFor([this] {
                   return ekran->liste().sonSayfa().has_value() && !ekran->liste().yukleniyor();
               });
    }
    // Finds by object name below the screen and gives null when there is none. Dialogs are looked
    // up through durumPenceresi() instead, which starts at the window.
    template <class T = QWidget> T *bul(const QString &ad) const { return ekran->findChild<T *>(ad); }
    // Matches the label exactly and gives null for an unknown one. Each call searches again, so a
    // chip rebuilt by a reload is found as it is now.
    PrHap *hap(const QString &etiket) const {
        for (PrHap *h : ekran->findChildren<PrHap *>())
            if (h->etiket() == etiket)
                return h;
        return nullptr;
    }
    // Looks from the window down, so a dialog parented to the window itself is found too. The
    // tests take a null result as "closed", which holds only once the dialog is deleted, not
    // merely hidden.
    QWidget *durumPenceresi() const { return pencere.findChild<QWidget *>("durum-penceresi"); }
};

// Opens the change of the first record in that status on the advance list and returns its id.
qint64 gecisAc(Ekran &e, const QString &hedef) {
    // Needs a loaded page, because sonSayfa() is dereferenced; hazir() comes first. eylemCalistir
    // returns false for a row that does not offer the action, so the loop stops at the first row
    // that does, for example with "gecis-5-paid".
    for (const KayitSatiri &k : e.ekran->liste().sonSayfa()->items)
        if (e.ekran->eylemCalistir(QStringLiteral("gecis-%1-%2").arg(k.id).arg(hedef)))
            return k.id;
    // Zero stands for "no row offers it"; callers that depend on the id check that it is above
    // zero.
    return 0;
}

// Until the stand-in has had no request for a while: the reloads a write started have finished, so
// nothing of a session that goes is still on its way.
void sakinles(DemoOturumu &d) {
    // Starting at -1 forces at least one 300 ms wait, even with no requests yet. With 12 requests,
    // then 14, then still 14, the loop waits three times and ends when a whole wait has added
    // nothing.
    qsizetype n = -1;
    while (n != d.istekler.size()) {
        n = d.istekler.size();
        QTest::qWait(300);
    }
}

// Fills in what the payout dialog demands before it can be confirmed. The account selector is
// waited for, as it may appear after the dialog does. False means that some step could not be
// done, so callers wrap the call in QVERIFY.
bool hesapSecVeOnayla(QWidget *pencere) {
    DpxSecici<qint64> *hesap = nullptr;
    if (!QTest::qWaitFor([&] { return (hesap = pencere->findChild<DpxSecici<qint64> *>("odeme-hesabi")); }))
        return false;
    if (hesap->ogeler().size() < 2)
        return false;
    // Index 1 is chosen, hence the check for two entries above. Emitting activated runs the
    // handler of a user's choice without opening a popup.
    Q_EMIT hesap->activated(1);
    auto *onay = pencere->findChild<DpxOnayKutusu *>("odeme-onayi");
    if (!onay)
        return false;
    QTest::mouseClick(onay, Qt::LeftButton);
    // The box's own value is returned, so a click that did not land counts as a failure here and
    // not later as a puzzling disabled button.
    return onay->deger();
}

} // namespace

// The class keeps no members, so the tests share nothing through it. Those that need the server
// make their own DemoOturumu, and each can be run alone by its name.
class TstPersonelKayitlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // initTestCase runs before the other slots, so the zone is fixed before a test converts or
    // compares a local time. The expected texts are wall-clock times and would otherwise depend on
    // the machine.
    void initTestCase() { qputenv("TZ", "Europe/Istanbul"); }

    // The form's inputs by the type's flags: (type, record, input) → (errors, body).
    void formVerisi_data() {
        // An empty mevcut means a new record. Keys missing from girdi are left as the form filled
        // them, so the rows test the defaults as well. hatalar holds the field keys in the order
        // the check reports them.
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("mevcut");
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QStringList>("hatalar");
        QTest::addColumn<QString>("govde");
        // The title is trimmed, and bare dates become whole days: the start gets 00:00:00 and the
        // end 23:59:59, so the last day counts in full. Status and leave type come from the
        // defaults, as the input names neither.
        QTest::newRow("izin: cuma–pazartesi, ilk izin türü, bekleyen")
            << "leave"
            << ""
            << R"({"personel":5,"baslik":" Tatil ","bas":"2024-03-08","bit":"2024-03-11"})" << QStringList()
            << R"({"tur":"leave","personel_id":5,"baslik":"Tatil","notlar":"","durum":"pending","izin_turu":"annual","baslangic":"2024-03-08 00:00:00","bitis":"2024-03-11 23:59:59"})";
        // Three required inputs are missing and reported in form order. The missing end is no
        // error of its own. The body can be built even from an invalid form, with 0 for the person
        // and empty dates.
        QTest::newRow("izin: bitiş yok, başlangıç yok, kişi yok")
            << "leave"
            << ""
            << R"({"baslik":""})" << QStringList{"personel_id", "baslik", "baslangic"}
            << R"({"tur":"leave","personel_id":0,"baslik":"","notlar":"","durum":"pending","izin_turu":"annual","baslangic":"","bitis":""})";
        // Only the day is given: the end day follows the start, and the hours default to 09:00 and
        // 18:00. Unlike leave, the type carries hours and starts as completed.
        QTest::newRow("mesai: 09:00–18:00 aynı gün")
            << "work"
            << ""
            << R"({"personel":5,"baslik":"Sayım","bas":"2024-03-05"})" << QStringList()
            << R"({"tur":"work","personel_id":5,"baslik":"Sayım","notlar":"","durum":"completed","baslangic":"2024-03-05 09:00:00","bitis":"2024-03-05 18:00:00"})";
        // On one day 08:00 lies before 09:00, so the end is refused. The body still shows the
        // typed hour: govde() does not correct, and it is dogrula() that has to stop the send.
        QTest::newRow("mesai: bitiş saati başlangıçtan önce")
            << "work"
            << ""
            << R"({"personel":5,"baslik":"Sayım","bas":"2024-03-05","bitSaat":"08:00"})"
            << QStringList{"bitis"}
            << R"({"tur":"work","personel_id":5,"baslik":"Sayım","notlar":"","durum":"completed","baslangic":"2024-03-05 09:00:00","bitis":"2024-03-05 08:00:00"})";
        // Amounts are read in Turkish notation, the dot grouping thousands and the comma marking
        // decimals: "1.250,50" becomes "1250.5". It is sent as text, and an undated type has no
        // start or end in its body at all.
        QTest::newRow("avans: 1.250,50")
            << "advance"
            << ""
            << R"({"personel":5,"baslik":"Kira","tutar":"1.250,50"})" << QStringList()
            << R"({"tur":"advance","personel_id":5,"baslik":"Kira","notlar":"","durum":"pending","tutar":"1250.5"})";
        // A lone dot followed by three digits is grouping too, so this is 1250. Read as a decimal
        // point it would be 1.25, a thousandth of the advance.
        QTest::newRow("avans: 1.250")
            << "advance"
            << ""
            << R"({"personel":5,"baslik":"Kira","tutar":"1.250"})" << QStringList()
            << R"({"tur":"advance","personel_id":5,"baslik":"Kira","notlar":"","durum":"pending","tutar":"1250"})";
        // Zero parses as a number and appears in the body, so the refusal comes from the value and
        // not from the reading of the text.
        QTest::newRow("avans: 0 reddedilir")
            << "advance"
            << ""
            << R"({"personel":5,"baslik":"Kira","tutar":"0"})" << QStringList{"tutar"}
            << R"({"tur":"advance","personel_id":5,"baslik":"Kira","notlar":"","durum":"pending","tutar":"0"})";
        // A hidden amount is neither demanded nor sent, since sending an empty one could overwrite
        // a figure the user never saw. The status is left out of an edit as well; it changes
        // through its own path, ending in /durum.
        QTest::newRow("avans: gizli tutarlı kaydın düzenlenmesi tutar göndermez")
            << "advance"
            << R"({"id":9,"tur":"advance","personel_id":6,"personel_ad":"Eski Kişi","baslik":"Kira","durum":"pending","tutar_gizli":true})"
            << "{}" << QStringList() << R"({"tur":"advance","personel_id":6,"baslik":"Kira","notlar":""})";
        // 100 is still accepted, so the upper limit of the score is inclusive. The type sends a
        // start only: bitis and tutar are absent, not empty.
        QTest::newRow("performans: 100 geçer, bitiş ve tutar yok")
            << "performance"
            << ""
            << R"({"personel":5,"baslik":"Çeyrek","bas":"2024-03-05","puan":"100"})" << QStringList()
            << R"({"tur":"performance","personel_id":5,"baslik":"Çeyrek","notlar":"","durum":"completed","baslangic":"2024-03-05 00:00:00","puan":"100"})";
        // Half a point over the limit is refused, and the body then carries an empty score instead
        // of the typed one. The missing start raises no error here, while the same gap in a leave
        // record does.
        QTest::newRow("performans: 100,5 reddedilir, boş puan geçer")
            << "performance"
            << ""
            << R"({"personel":5,"baslik":"Çeyrek","puan":"100,5"})" << QStringList{"puan"}
            << R"({"tur":"performance","personel_id":5,"baslik":"Çeyrek","notlar":"","durum":"completed","baslangic":"","puan":""})";
        // A type known only from its JSON passes through the same form: the flags add the dates
        // and the amount, and the status comes from its definition. With no end entered, the body
        // closes on the start's own day.
        QTest::newRow("sunucunun türü: tarihli, tutarlı, tek başlangıç durumu")
            << "egitim"
            << ""
            << R"({"personel":5,"baslik":"Kurs","bas":"2024-03-05","tutar":"300"})" << QStringList()
            << R"({"tur":"egitim","personel_id":5,"baslik":"Kurs","notlar":"","durum":"planned","baslangic":"2024-03-05 00:00:00","bitis":"2024-03-05 23:59:59","tutar":"300"})";
    }
    void formVerisi() {
        QFETCH(QString, tur);
        QFETCH(QString, mevcut);
        QFETCH(QString, girdi);
        QFETCH(QStringList, hatalar);
        QFETCH(QString, govde);
        const std::optional<KayitSatiri> m =
            mevcut.isEmpty() ? std::nullopt
                             : std::optional(KayitSatiri::json(Json::parse(mevcut.toStdString())));
        // The helper is named in full because the fetched local variable tur hides it. doldur sets
        // the defaults first; the inputs below then overwrite only what the row names.
        KayitFormuVerisi v = KayitFormuVerisi::doldur(::tst_personel_kayitlar::tur(tur), secenekler(), m,
                                                      std::nullopt, std::nullopt);
        const Json g = Json::parse(girdi.toStdString());
        const auto s = [&](const char *k) {
            return QString::fromStdString(g.value(k, std::string()));
        };
        if (g.contains("personel"))
            v.personelId = g["personel"].get<qint64>();
        if (g.contains("baslik"))
            v.baslik = s("baslik");
        // The start goes through basAyarla and not straight into the field, because it also moves
        // the end: the overtime rows give no end and expect the same day. An explicit end is set
        // afterwards, so the start cannot displace it.
        if (g.contains("bas"))
            v.basAyarla(QDate::fromString(s("bas"), Qt::ISODate));
        if (g.contains("bit"))
            v.bit = QDate::fromString(s("bit"), Qt::ISODate);
        if (g.contains("bitSaat"))
            v.bitSaat = QTime::fromString(s("bitSaat"), QStringLiteral("HH:mm"));
        if (g.contains("tutar"))
            v.tutar = s("tutar");
        if (g.contains("puan"))
            v.puan = s("puan");
        // Only the keys of the errors are collected, so the wording of the messages can change
        // without touching this table.
        QStringList bulunan;
        for (const auto &[k, metin] : v.dogrula())
            bulunan << k;
        QCOMPARE(bulunan, hatalar);
        // The expected text is parsed and dumped again, which removes differences of spacing.
        // Value types still count: the string "1250" does not equal the number 1250.
        QCOMPARE(QString::fromStdString(v.govde().dump()),
                 QString::fromStdString(Json::parse(govde.toStdString()).dump()));
    }

    // The working days in the leave hint, and a start after the end bringing the end along.
    void isGunuVeTarihler() {
        // 8 March 2024 is a Friday and the 11th a Monday. Of the four days in the span the weekend
        // drops out, which leaves 2.
        KayitFormuVerisi v = KayitFormuVerisi::doldur(tur(QStringLiteral("leave")), secenekler(),
                                                      std::nullopt, QDate(2024, 3, 8), QDate(2024, 3, 11));
        QCOMPARE(v.isGunu(), std::optional<int>(2));
        // With the end cleared, the leave is Saturday the 9th alone. The result is a present 0,
        // not an empty optional, so the hint can say that no working day is used.
        v.bit.reset();
        v.basAyarla(QDate(2024, 3, 9));
        QCOMPARE(v.isGunu(), std::optional<int>(0));
        QVERIFY(v.isGunuIpucu().startsWith(u"0 iş günü"));
        // The end on the 10th would lie before the new start on the 12th, so basAyarla pulls it to
        // the 12th and the span never runs backwards.
        v.bit = QDate(2024, 3, 10);
        v.basAyarla(QDate(2024, 3, 12));
        QCOMPARE(v.bit, std::optional(QDate(2024, 3, 12)));
        QCOMPARE(tur(QStringLiteral("advance")).tarihli, false);
    }

    // The form widget: an inactive or unknown person of an edited record stays selectable, a hidden
    // amount has no block, the same record refilled keeps typed text while another record refills.
    void formGirdileri() {
        // Only the server is started and nobody signs in: the form receives its type, options and
        // record directly. The empty container is declared before the form and therefore outlives
        // it.
        DemoOturumu d;
        QVERIFY(d.baslat());
        Kapsayici oturum;
        // Two different reasons for a person not being an ordinary choice: r5 belongs to id 6, who
        // is listed but passive, and r7 to id 12, who is not in the options at all.
        const KayitSatiri r5 = KayitSatiri::json(js(
            R"({"id":5,"tur":"advance","personel_id":6,"personel_ad":"Eski Kişi","baslik":"A","durum":"pending","tutar_gizli":true})"));
        const KayitSatiri r7 = KayitSatiri::json(js(
            R"({"id":7,"tur":"advance","personel_id":12,"personel_ad":"Bilinmeyen","baslik":"B","durum":"pending","tutar":10})"));
        KayitFormu f(oturum, tur(QStringLiteral("advance")), secenekler(), r5, std::nullopt, std::nullopt,
                     {});
        // The selector is looked up on every call, so the list stays correct even if girdiler()
        // builds the inputs anew.
        auto kisiler = [&] {
            QStringList l;
            for (const auto &o : f.findChild<DpxSecici<qint64> *>("kayit-personel")->ogeler())
                l << o.etiket;
            return l;
        };
        // The placeholder comes first, then the active person with the staff number, then the
        // record's passive one. An empty number leaves out the separator as well.
        QCOMPARE(kisiler(), (QStringList{"Personel seçin", "Ali Veli · P5", "Eski Kişi"}));
        QVERIFY(!f.alan(QStringLiteral("tutar")));
        // The text is put into the input and into the form's data. The next refill brings id 5
        // again, as a reload in the background would, and must not wipe it.
        f.findChild<DpxGirdi *>("kayit-baslik")->setMetin(QStringLiteral("yazılan"));
        f.verisi().baslik = QStringLiteral("yazılan");
        f.girdiler(tur(QStringLiteral("advance")), secenekler(), r5);
        QCOMPARE(f.verisi().baslik, QStringLiteral("yazılan"));
        // Another id means another record, so its title replaces the typed one. The list changes
        // with it: the passive person of the former record is gone and the unknown one stands
        // right after the placeholder.
        f.girdiler(tur(QStringLiteral("advance")), secenekler(), r7);
        QCOMPARE(f.verisi().baslik, QStringLiteral("B"));
        QCOMPARE(kisiler(), (QStringList{"Personel seçin", "Bilinmeyen", "Ali Veli · P5"}));
        // This record's amount is not hidden, so the block that was absent for r5 has to appear in
        // the same widget. The number 10 is shown without decimals.
        QVERIFY(f.alan(QStringLiteral("tutar")));
        QCOMPARE(f.findChild<DpxGirdi *>("kayit-tutar")->metin(), QStringLiteral("10"));
    }

    // Records as calendar events: timed overtime, all-day leave spans, colours by status, cancelled.
    void takvimSatiri_data() {
        // Each row pairs a record as the server sends it with the event object the month view is
        // given.
        QTest::addColumn<QString>("olay");
        QTest::addColumn<QString>("beklenen");
        // Overtime becomes a "task" with its hours kept, and the title joins person and record.
        // Approved overtime has a colour of its own, different from that of approved leave.
        QTest::newRow("mesai, onaylı")
            << R"({"id":1,"tur":"work","personel_ad":"Ali","baslik":"Sayım","baslangic":"2024-03-05 09:00:00","bitis":"2024-03-05 18:00:00","durum":"approved"})"
            << R"({"id":1,"title":"Ali · Sayım","event_type":"task","start_date":"2024-03-05","start_time":"09:00","end_date":"2024-03-05","end_time":"18:00","all_day":false,"color":"#0f766e","status":"active"})";
        // Leave becomes an all-day "reminder": its 00:00:00 and 23:59:59 only mark whole days, so
        // both times are emptied while the dates keep the three-day span.
        QTest::newRow("izin, üç gün, bekliyor")
            << R"({"id":2,"tur":"leave","personel_ad":"Ayşe","baslik":"Tatil","baslangic":"2024-03-05 00:00:00","bitis":"2024-03-07 23:59:59","durum":"pending"})"
            << R"({"id":2,"title":"Ayşe · Tatil","event_type":"reminder","start_date":"2024-03-05","start_time":"","end_date":"2024-03-07","end_time":"","all_day":true,"color":"#d97706","status":"active"})";
        // Missing parts stay empty: without a person the title is the record's alone, and without
        // an end the end date is not copied from the start.
        QTest::newRow("izin, onaylı")
            << R"({"id":3,"tur":"leave","baslik":"T","baslangic":"2024-03-05","durum":"approved"})"
            << R"({"id":3,"title":"T","event_type":"reminder","start_date":"2024-03-05","start_time":"","end_date":"","end_time":"","all_day":true,"color":"#15803d","status":"active"})";
        // The calendar knows only active and cancelled, so a rejected record is counted as
        // cancelled. The colour still tells the statuses apart.
        QTest::newRow("reddedilen, iptal sayılır")
            << R"({"id":4,"tur":"leave","baslik":"T","baslangic":"2024-03-05","durum":"rejected"})"
            << R"({"id":4,"title":"T","event_type":"reminder","start_date":"2024-03-05","start_time":"","end_date":"","end_time":"","all_day":true,"color":"#dc2626","status":"cancelled"})";
        // A colour of the record's own wins over the one derived from the status, but the status
        // itself is still worked out and remains cancelled.
        QTest::newRow("kendi rengi")
            << R"({"id":5,"tur":"leave","baslik":"T","baslangic":"2024-03-05","durum":"cancelled","renk":"#123456"})"
            << R"({"id":5,"title":"T","event_type":"reminder","start_date":"2024-03-05","start_time":"","end_date":"","end_time":"","all_day":true,"color":"#123456","status":"cancelled"})";
        // The reverse of the case without a person: with no title the name stands alone, again
        // without the separator.
        QTest::newRow("yalnız ad, bitişsiz")
            << R"({"id":6,"tur":"leave","personel_ad":"Ali","baslangic":"2024-03-05 00:00:00","durum":"approved"})"
            << R"({"id":6,"title":"Ali","event_type":"reminder","start_date":"2024-03-05","start_time":"","end_date":"","end_time":"","all_day":true,"color":"#15803d","status":"active"})";
        // An end at exactly midnight is a real time for overtime. It stays 00:00 on the following
        // day, here in the next year, and is not taken for a missing hour.
        QTest::newRow("mesai, gece yarısına")
            << R"({"id":7,"tur":"work","baslik":"Sayım","baslangic":"2024-12-31 22:30:00","bitis":"2025-01-01 00:00:00","durum":"pending"})"
            << R"({"id":7,"title":"Sayım","event_type":"task","start_date":"2024-12-31","start_time":"22:30","end_date":"2025-01-01","end_time":"00:00","all_day":false,"color":"#d97706","status":"active"})";
    }
    void takvimSatiri() {
        QFETCH(QString, olay);
        QFETCH(QString, beklenen);
        const TakvimOlayi o = TakvimOlayi::json(Json::parse(olay.toStdString()));
        QCOMPARE(QString::fromStdString(o.takvimSatiri().dump()),
                 QString::fromStdString(Json::parse(beklenen.toStdString()).dump()));
    }

    void takvimSorgusu() {
        // The query covers the weeks shown, not the month. 1 March 2024 is a Friday, so the grid
        // begins on Monday 26 February, and six weeks of seven days end on 7 April. The 17th only
        // selects the month.
        const TakvimSorgusu s = kayitTakvimSorgusu(QStringLiteral("leave"), QDate(2024, 3, 17));
        QCOMPARE(s.bas, QStringLiteral("2024-02-26"));
        QCOMPARE(s.bit, QStringLiteral("2024-04-07"));
        QCOMPARE(s.turler, QStringList{"leave"});
        QCOMPARE(kayitTakvimGunleri(QDate(2024, 3, 1)).size(), 42);
    }

    // A row's actions by the rights and the server's flags, and the lock's reason.
    void satirEylemleri_data() {
        // A right missing from izinler counts as not given. kilit is the hint of the locked
        // action, empty when no action is locked.
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("kayit");
        QTest::addColumn<QString>("izinler");
        QTest::addColumn<QStringList>("eylemler");
        QTest::addColumn<QString>("kilit");
        // Approval takes the edit action away although the right is there. Delete stays in the
        // list as sil-3, but as a lock whose hint names the step that has to come first.
        QTest::newRow("onaylı izin: iptal ve kilit")
            << "leave"
            << R"({"id":3,"durum":"approved"})"
            << R"({"goruntule":true,"olustur":true,"duzenle":true,"sil":true,"onayla":true})"
            << QStringList{"gecis-3-cancelled", "sil-3"} << "Onaylandı kayıt silinemez; önce iptal edin.";
        QTest::newRow("bekleyen izin, yalnız görme: hiçbiri")
            << "leave"
            << R"({"id":4,"durum":"pending"})"
            << R"({"goruntule":true})" << QStringList() << "";
        // Paying an approved advance is offered ahead of cancelling it. No delete action or lock
        // appears, because the rights do not include sil.
        QTest::newRow("onaylı avans, maaş ve ödeme yetkisi: ödeme")
            << "advance"
            << R"({"id":5,"durum":"approved"})"
            << R"({"duzenle":true,"onayla":true,"maas":true,"nakit":true,"odeme":true})"
            << QStringList{"gecis-5-paid", "gecis-5-cancelled"} << "";
        // Differs from the row above only in odeme, so the vanished payout action can come from
        // nothing but that right.
        QTest::newRow("onaylı avans, ödeme yetkisi yok: ödeme sunulmaz")
            << "advance"
            << R"({"id":5,"durum":"approved"})"
            << R"({"duzenle":true,"onayla":true,"maas":true,"nakit":true,"odeme":false})"
            << QStringList{"gecis-5-cancelled"} << "";
        // The server's own flag outranks both local rules: the record is approved and the user
        // lacks the edit right, yet the edit action is offered.
        QTest::newRow("sunucu düzenlenebilir der")
            << "leave"
            << R"({"id":6,"durum":"approved","duzenlenebilir":true})"
            << R"({"goruntule":true})" << QStringList{"duzenle-6"} << "";
    }
    void satirEylemleri() {
        QFETCH(QString, tur);
        QFETCH(QString, kayit);
        QFETCH(QString, izinler);
        QFETCH(QStringList, eylemler);
        QFETCH(QString, kilit);
        const QList<KayitEylemi> l = kayitSatirEylemleri(
            KayitSatiri::json(Json::parse(kayit.toStdString())), ::tst_personel_kayitlar::tur(tur),
            PersonelIzinleri::json(Json::parse(izinler.toStdString())));
        // The ids are gathered in order, since the order is also that of the buttons. The lock is
        // recognised by its kind and not by its id, which is the same sil-<id> that a working
        // delete would carry.
        QStringList adlar;
        QString kilitMetni;
        for (const KayitEylemi &e : l) {
            adlar << e.kimlik;
            if (e.tur == KayitEylemi::Tur::kilit)
                kilitMetni = e.ipucu;
        }
        QCOMPARE(adlar, eylemler);
        QCOMPARE(kilitMetni, kilit);
    }

    void sutunlarVeMetinler() {
        // The headings depend on the type's flags: score, amount or day count takes the fourth
        // place. The last, empty heading belongs to the row actions.
        const auto basliklar = [](const char *t) {
            QStringList l;
            for (const DpxSutun &s : kayitSutunlari(tur(QString::fromUtf8(t))))
                l << s.baslik;
            return l;
        };
        QCOMPARE(basliklar("performance"),
                 (QStringList{"Personel", "Değerlendirme", "Tarih", "Puan", "Durum", ""}));
        QCOMPARE(basliklar("advance"),
                 (QStringList{"Personel", "Kayıt", "Talep Tarihi", "Tutar", "Durum", ""}));
        QCOMPARE(basliklar("leave"), (QStringList{"Personel", "Kayıt", "Tarih", "Gün", "Durum", ""}));
        KayitSatiri k;
        // The record starts and ends on the same day, though at different times, so a single date
        // is shown. Moving the end two days on brings the range.
        k.baslangic = QStringLiteral("2024-03-05 00:00:00");
        k.bitis = QStringLiteral("2024-03-05 23:59:59");
        QCOMPARE(kayitTarihMetni(k, tur(QStringLiteral("leave"))), QStringLiteral("05.03.2024"));
        k.bitis = QStringLiteral("2024-03-07 23:59:59");
        QCOMPARE(kayitTarihMetni(k, tur(QStringLiteral("leave"))), QStringLiteral("05.03.2024 – 07.03.2024"));
        // The type alone is no filter, so an empty list means that nothing has been entered yet.
        // In the second query a person is set, and the text must speak of the filter instead.
        const KayitTuru odeme = tur(QStringLiteral("advance"));
        QCOMPARE(kayitBosMetni(PrKayitSorgusu{.tur = odeme.anahtar}, odeme),
                 QStringLiteral("Henüz ") + odeme.tekil.toLower() + QStringLiteral(" kaydı yok."));
        PrKayitSorgusu s{.tur = QStringLiteral("work")};
        s.personelId = 3;
        QCOMPARE(kayitBosMetni(s, tur(QStringLiteral("work"))),
                 QStringLiteral("Bu süzgeçle eşleşen kayıt yok."));
    }

    // The route's query is what the screen asks; a person not among the options shows by number;
    // the chips carry the counters and filter from page 1; the pager by total.
    void ekranRotasi() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        // No person has the id 9999, which forces the selector to show a choice for which it has
        // no name.
        Ekran e(d, QStringLiteral("/personel/avans?durum=pending&personel_id=9999"));
        QVERIFY(e.ekran);
        QVERIFY(e.hazir());
        const PrSorgu istenen = e.ekran->liste().sorgu().sorgu();
        QVERIFY(istenen.contains({QStringLiteral("tur"), QStringLiteral("advance")}));
        QVERIFY(istenen.contains({QStringLiteral("durum"), QStringLiteral("pending")}));
        QVERIFY(istenen.contains({QStringLiteral("personel_id"), QStringLiteral("9999")}));
        QCOMPARE(e.ekran->liste().sorgu().durum, QStringLiteral("pending"));
        QCOMPARE(e.ekran->liste().sorgu().personelId, qint64(9999));
        QTRY_VERIFY(e.bul<DpxSecici<qint64>>("kayit-personel-secici"));
        // The entry by number may arrive after the selector itself, so the whole search is
        // repeated until it turns up.
        bool numarali = false;
        QTRY_VERIFY([&] {
            auto *kisi = e.bul<DpxSecici<qint64>>("kayit-personel-secici");
            for (const auto &o : kisi->ogeler())
                numarali = numarali || o.etiket == u"Personel #9999";
            return numarali;
        }());
        QVERIFY(e.hap(QStringLiteral("Beklemede"))->secili());
        // The guarded pointer becomes null if the chip is deleted, so the comparison after the
        // click can tell a kept chip from a new one.
        const QPointer<PrHap> tumu = e.hap(QStringLiteral("Tümü"));
        QVERIFY(tiklandi(tumu));
        QVERIFY(e.hazir());
        // Carries out pending deleteLater calls now. Without it, a replaced chip could still be
        // alive and found under its label, and the identity check would prove nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The same counters: the chips stay where they are and only the selection moves.
        QCOMPARE(e.hap(QStringLiteral("Tümü")), tumu.data());
        QVERIFY(tumu->secili());
        QVERIFY(!e.hap(QStringLiteral("Beklemede"))->secili());
        // Their texts in the colours of their new state: white on the selected, grey on the other.
        const auto yazi = [](PrHap *h) {
            // A style sheet's colours reach the palette only when the widget is polished, so that
            // is forced before the colour is read.
            auto *l = h->findChild<QLabel *>(QStringLiteral("prHapEtiket"));
            l->ensurePolished();
            return l->palette().color(QPalette::WindowText);
        };
        QCOMPARE(yazi(tumu), QColor(Tema::Palet::beyaz));
        QCOMPARE(yazi(e.hap(QStringLiteral("Beklemede"))), QColor(Tema::Palet::gri700));
        auto *kisi = e.bul<DpxSecici<qint64>>("kayit-personel-secici");
        // Index 0 is the entry without a person; choosing it drops 9999 from the query. The list
        // then holds enough records for the pager to be tested.
        Q_EMIT kisi->activated(0);
        QVERIFY(e.hazir());
        const KayitListesi &l = *e.ekran->liste().sonSayfa();
        // More records in total than on the page is the precondition for a pager. The reference l
        // is used up before the next page replaces what it points to.
        QVERIFY(l.toplam > l.adet);
        QCOMPARE(e.hap(QStringLiteral("Tümü"))->sayiMetni(), QString::number(l.tumSayac()));
        QVERIFY(e.ekran->kart()->sayfalama());
        QVERIFY(e.ekran->liste().sorgu().durum.isEmpty());
        e.ekran->liste().sayfayaGit(2);
        QVERIFY(e.hazir());
        QCOMPARE(e.ekran->liste().sonSayfa()->sayfa, 2);
        // Pages count from 1 on the screen and from 0 in the query, so page 2 goes out as page=1.
        QVERIFY(e.ekran->liste().sorgu().sorgu().contains({QStringLiteral("page"), QStringLiteral("1")}));
    }

    // Each record list in the room the shell leaves a 1100×700 window and a 1400×860 one: it does
    // not scroll sideways, no column lies under the row actions' column, the dates, figures,
    // statuses and buttons are drawn whole and the person and the record keep a width to be read in.
    void kayitTablosuSigar_data() {
        // The sizes are what remains of the window after the shell: 216 less in width and 104 less
        // in height, so 1100×700 leaves 884×596. esnekEnAz is the least width for the columns that
        // may shrink, larger in the wider window.
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<int>("esnekEnAz");
        for (const char *r : {"izin", "mesai", "avans", "performans"}) {
            const QString rota = QStringLiteral("/personel/") + QString::fromUtf8(r);
            QTest::addRow("%s 1100×700", r) << rota << QSize(884, 596) << 100;
            QTest::addRow("%s 1400×860", r) << rota << QSize(1184, 756) << 150;
        }
    }
    void kayitTablosuSigar() {
        QFETCH(QString, rota);
        QFETCH(QSize, boyut);
        QFETCH(int, esnekEnAz);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, rota, boyut);
        QVERIFY(e.ekran);
        QVERIFY(e.hazir());
        DpxTablo *t = nullptr;
        // Waits for a visible table with at least one data row, as an empty one would fit at any
        // width and prove nothing.
        QTRY_VERIFY((t = e.ekran->kart()->gosterilenTablo()) && t->isVisible() &&
                    t->tabloModeli()->veriSatiriSayisi() > 0);
        // Gives the layout and the column widths a moment to settle before they are measured.
        QTest::qWait(50);
        // The check for covered columns needs the actions' column held at the right; a negative
        // index would mean there is none. The helper then returns a description of what does not
        // fit, or an empty text.
        QVERIFY(t->sagdaKalanSutun() >= 0);
        const QString sigmiyor = tabloSigmiyor(*t, esnekEnAz);
        QVERIFY2(sigmiyor.isEmpty(), qPrintable(sigmiyor));
    }

    // The inline card by width and right, the header's button in its place otherwise.
    void satirIciForm_data() {
        // Form and button exclude each other for a user who may create: 1400 gives the form, 1279
        // only the button. The viewer gets neither, even at the width where the form has room.
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("satirIci");
        QTest::addColumn<bool>("yeniDugme");
        QTest::newRow("ik 1400") << kIk << 1400 << true << false;
        QTest::newRow("ik 1279") << kIk << 1279 << false << true;
        QTest::newRow("izleyici 1400") << kIzleyici << 1400 << false << false;
    }
    void satirIciForm() {
        QFETCH(qint64, kullanici);
        QFETCH(int, genislik);
        QFETCH(bool, satirIci);
        QFETCH(bool, yeniDugme);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        Ekran e(d, QStringLiteral("/personel/izin"), {genislik, 860});
        QVERIFY(e.hazir());
        // The form may appear after the list does, so its visibility is retried. Absent and hidden
        // count alike, since both leave the user without the card.
        QTRY_COMPARE(e.ekran->satirIciForm() != nullptr && e.ekran->satirIciForm()->isVisible(), satirIci);
        QCOMPARE(e.ekran->yeniDugmesi() != nullptr, yeniDugme);
        // A missing form does not prove that editing is barred, so the edit action is also tried
        // on every loaded row and must be refused.
        if (kullanici == kIzleyici)
            for (const KayitSatiri &k : e.ekran->liste().sonSayfa()->items)
                QVERIFY(!e.ekran->eylemCalistir(QStringLiteral("duzenle-%1").arg(k.id)));
    }

    // A leave request entered inline: saved once, its texts emptied for the next one, the person and
    // dates kept; the list shows it.
    void satirIciKayit() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/izin"));
        QVERIFY(e.hazir());
        KayitFormu *f = nullptr;
        QTRY_VERIFY((f = e.ekran->satirIciForm()));
        // Counted from the pinned test day and not from the clock, so the request is always the
        // same.
        const QDate gun = DemoOturumu::testGunu().addDays(10);
        // Index 0 is the placeholder, so 1 is the first real person. The emitted signal has to
        // reach the form's data, which the next line checks.
        Q_EMIT f->findChild<DpxSecici<qint64> *>("kayit-personel")->activated(1);
        QVERIFY(f->verisi().personelId.has_value());
        f->findChild<DpxGirdi *>("kayit-baslik")->setMetin(QStringLiteral("Satır içi izin"));
        f->verisi().basAyarla(gun);
        QVERIFY(e.ekran->bekci().kirli());
        // The pattern is anchored at the end so that only creations count; the status path
        // /personel/kayit/<id>/durum would match without it. Comparing with the earlier count
        // shows that one save sent one request.
        const qsizetype once = d.istekler.filter(QRegularExpression("POST .*/personel/kayit$")).size();
        const std::optional<KayitSatiri> k = bekle(f->kaydet());
        QVERIFY(k && k->id > 0);
        QCOMPARE(d.istekler.filter(QRegularExpression("POST .*/personel/kayit$")).size(), once + 1);
        QVERIFY(f->verisi().baslik.isEmpty());
        QCOMPARE(f->verisi().bas, std::optional(gun));
        QVERIFY(f->verisi().personelId.has_value());
        // Only the search text is replaced in the copy; the rest of the query stays. The title is
        // used by this test alone, so a total of 1 shows that the record is stored, and stored
        // once.
        e.ekran->_filtrele(e.ekran->liste().sorgu().kopya({.q = QStringLiteral("Satır içi izin")}));
        QTRY_VERIFY(e.ekran->liste().sonSayfa() && e.ekran->liste().sonSayfa()->toplam == 1);
        // The save starts reloads, and these must have ended before the screen and the session are
        // destroyed.
        sakinles(d);
    }

    // Esc in the inline card: clean it asks nothing; typed input asks the screen's leave
    // question, "Vazgeç" keeps it, agreeing fills the card anew, and the guard stands again for
    // the next input.
    void satirIciEsc() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        Ekran e(d, QStringLiteral("/personel/izin"));
        QVERIFY(e.hazir());
        // Focus takes effect only in an active window, and Esc has to arrive as it would from a
        // user typing in the field.
        e.pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.pencere));
        KayitFormu *f = nullptr;
        QTRY_VERIFY((f = e.ekran->satirIciForm()) && f->isVisible());
        // The input is looked up on each use, because after the question is agreed to the card is
        // filled anew and an old pointer might no longer be the one shown.
        const auto baslik = [&] {
            return e.ekran->satirIciForm()->findChild<DpxGirdi *>("kayit-baslik");
        };
        QTRY_VERIFY(baslik() && baslik()->isVisible());
        baslik()->alan()->setFocus();
        QTest::keyClick(baslik()->alan(), Qt::Key_Escape);
        // A question opened through the event loop would not be visible yet, so it gets time to
        // appear before its absence is checked.
        QTest::qWait(50);
        QVERIFY(!gorunenSoru(&e.pencere));
        QTest::keyClicks(baslik()->alan(), QStringLiteral("Yarim gun"));
        QVERIFY(e.ekran->bekci().kirli());
        // The helper takes the act that raises the question, then the condition after staying and
        // the one after agreeing: the typed text must survive the first and be gone after the
        // second. It returns an empty text on success.
        const QString hata = ayrilmaSorusunuDene(
            &e.pencere,
            [&] {
                baslik()->alan()->setFocus();
                QTest::keyClick(baslik()->alan(), Qt::Key_Escape);
            },
            [&] { return f->verisi().baslik == QStringLiteral("Yarim gun"); },
            [&] { return f->verisi().baslik.isEmpty(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QTRY_VERIFY(baslik() && baslik()->alan()->text().isEmpty());
        // Agreeing lets this one departure through. If the guard stayed released, the next typed
        // text could be lost without a question, so new input must count as dirty again.
        QVERIFY(!e.ekran->bekci().birakildi());
        QTest::keyClicks(baslik()->alan(), QStringLiteral("Yine"));
        QVERIFY(e.ekran->bekci().kirli());
    }

    // The calendar in the list's place for leave; a viewer's click on a day starts nothing.
    void takvimGorunumu_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("olusturur");
        QTest::newRow("ik") << kIk << true;
        QTest::newRow("izleyici") << kIzleyici << false;
    }
    void takvimGorunumu() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, olusturur);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        Ekran e(d, QStringLiteral("/personel/izin"));
        QVERIFY(e.hazir());
        QVERIFY(tiklandi(e.bul<DpxDugme>("gorunum-takvim")));
        QTRY_VERIFY(e.ekran->takvim());
        // A copy, so that it still holds the first month when the calendar moves on and the two
        // starts are compared at the end.
        const TakvimSorgusu s = e.ekran->takvim()->sorgu();
        QTRY_VERIFY(d.istekler.filter(QStringLiteral("/personel/takvim")).size() >= 1);
        QCOMPARE(s.bas, kayitTakvimSorgusu(QStringLiteral("leave"), DemoOturumu::testGunu()).bas);
        TakvimAyGorunumu *g = e.ekran->takvim()->gorunum();
        const auto etkinlik = [g] {
            // The events lie in one list per day, so the sizes are added up. Only whether the sum
            // is above zero matters, as this tells that the loaded events reached the month view.
            int n = 0;
            for (const auto &l : g->girdi().etkinlikler)
                n += l.size();
            return n;
        };
        QTRY_VERIFY(etkinlik() > 0);
        // The right to create decides two things at once here: whether a click on a day may start
        // a record, and whether the header has its button. The inline card gives way to the
        // calendar, so the button returns even at full width.
        QCOMPARE(g->girdi().olusturabilir, olusturur);
        QVERIFY(!e.ekran->satirIciForm() || !e.ekran->satirIciForm()->isVisible());
        QCOMPARE(e.ekran->yeniDugmesi() != nullptr, olusturur);
        QVERIFY(tiklandi(e.bul<DpxDugme>("takvim-sonraki")));
        QTRY_VERIFY(e.ekran->takvim() && e.ekran->takvim()->sorgu().bas != s.bas);
    }

    // A payout: the confirm stays off until an account is chosen and the box ticked; a gateway
    // failure turns the window into its check state, where a changed note is not sent and only the
    // same change under the same id goes: one cash exit.
    void odemeKontrolDurumu() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);
        Ekran e(d, QStringLiteral("/personel/avans?durum=approved"));
        QVERIFY(e.hazir());
        const qint64 id = gecisAc(e, QStringLiteral("paid"));
        QVERIFY(id > 0);
        QWidget *p = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (p = e.durumPenceresi()); }));
        auto *onay = p->findChild<DpxDugme *>("durum-onayla");
        // Checked before and after the account and the box are set, so the button is known to
        // depend on them and not to have been enabled from the start.
        QVERIFY(!onay->isEnabled());
        QVERIFY(hesapSecVeOnayla(p));
        QVERIFY(onay->isEnabled());

        // The fault is set only now, after the dialog has loaded its accounts. It is limited to
        // one request below this path, so the retry further down reaches the server normally.
        anahtar(d, Json{{"hata_durumu", 502}, {"yol_oneki", "/personel/kayit/"}, {"kalan", 1}});
        QVERIFY(tiklandi(onay));
        QTRY_VERIFY(p->findChild<DpxDugme *>("durum-kaydedildi-say")->isVisible());
        QVERIFY(p->findChild<QWidget *>("durum-hatasi"));
        QCOMPARE(onay->etiket(), QStringLiteral("Tekrar dene"));
        // The ledger shows that the failed request moved no money. The screen cannot know this,
        // which is why the window asks for a check instead of reporting a plain failure.
        QVERIFY(hareketler(c, id).isEmpty());
        // The path is the key under which an open write is kept, so it has to be the very path the
        // dialog sent to.
        const QString yol = QStringLiteral("/personel/kayit/%1/durum").arg(id);
        PersonelYazmalar &y = personelYazmalarProvider(*d.oturum);
        QVERIFY(y.acik(yol));
        const QString kimlik = y.akis(yol).islemId().value_or(QString());
        QVERIFY(!kimlik.isEmpty());
        // Another body for the same record waits while the open one is not settled.
        const PrYazim baska =
            PersonelIstemci::kayitDurumu(id, QStringLiteral("paid"), QStringLiteral("başka"), 1);
        QVERIFY(bool(bekle(hatasi(y.yazBekleterek(baska.yol, baska.govde)))));

        // The retry needs neither account nor tick again. One cash exit and no open write
        // afterwards show that the repeat settled the first payout and did not add a second.
        QVERIFY(tiklandi(onay));
        QTRY_VERIFY(!e.durumPenceresi());
        QCOMPARE(hareketler(c, id).size(), 1);
        QCOMPARE(hareketler(c, id).front().first, QStringLiteral("cikis"));
        QVERIFY(!y.acik(yol));
        sakinles(d);
    }

    // Commit then a dropped answer: the record read back shows the payout stored, the window closes
    // without a second send; a pending payout left by a closed session is taken up by the next one
    // in its check state, and the record's other change shows its band meanwhile.
    void odemeGeriOkunur() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);
        qint64 id = 0;
        {
            // The screen lives in a block of its own, so it is gone before the session it was
            // built on is replaced further down.
            Ekran e(d, QStringLiteral("/personel/avans?durum=approved"));
            QVERIFY(e.hazir());
            id = gecisAc(e, QStringLiteral("paid"));
            QWidget *p = nullptr;
            QVERIFY(QTest::qWaitFor([&] { return (p = e.durumPenceresi()); }));
            QVERIFY(hesapSecVeOnayla(p));
            // This time the server stores the change and loses only the answer. To the client it
            // looks like the failure in the test above, and only reading the record back can tell
            // the two apart.
            anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/personel/kayit/"}, {"kalan", 1}});
            const qsizetype once = d.istekler.filter(QStringLiteral("/durum")).size();
            QVERIFY(tiklandi(p->findChild<DpxDugme *>("durum-onayla")));
            QTRY_VERIFY(!e.durumPenceresi());
            // One request more than before the click: the window closed because of the read, not
            // because of a repeated send. The ledger confirms it with a single exit.
            QCOMPARE(d.istekler.filter(QStringLiteral("/durum")).size(), once + 1);
            QCOMPARE(hareketler(c, id).size(), 1);
        }

        // An open payout on disk, as a crash between the send and the answer leaves it.
        const KayitListesi onayli = bekle(c.kayitlar(
            PrKayitSorgusu{.tur = QStringLiteral("advance"), .durum = QStringLiteral("approved")}));
        QVERIFY(!onayli.items.isEmpty());
        // The advance paid above is no longer approved, so the first of this list is a different
        // record, still without a movement.
        const KayitSatiri ikinci = onayli.items.front();
        const qint64 hesap = bekle(c.secenekler()).odemeHesaplari->front().id;
        const PrYazim yazim =
            PersonelIstemci::kayitDurumu(ikinci.id, QStringLiteral("paid"), QString(), hesap);
        anahtar(d, Json{{"hata_durumu", 502}, {"yol_oneki", "/personel/kayit/"}, {"kalan", 1}});
        // The write is sent without a dialog and fails, which leaves it open under its path. The
        // accounts and the list were read beforehand, as the fault hits the next matching request.
        QVERIFY(bool(bekle(hatasi(personelYazmalarProvider(*d.oturum).yaz(yazim.yol, yazim.govde)))));
        QVERIFY(personelYazmalarProvider(*d.oturum).acik(yazim.yol));
        // The next sign-in of the same user finds it in the pending file (the first session is kept
        // aside, its reads still running, as a crashed program's would have been lost).
        sakinles(d);
        // Both are moved out of d, not destroyed, so d can take a new sign-in on the same server.
        // As locals declared after d they are also destroyed before it.
        std::unique_ptr<AuthOrtami> eskiAuth = std::move(d.auth);
        std::unique_ptr<Kapsayici> eskiOturum = std::move(d.oturum);
        QVERIFY(d.girisYap(kIk));
        Ekran e(d, QStringLiteral("/personel/avans?durum=approved"));
        QVERIFY(e.hazir());
        // Its cancel sends nothing while the payout is open, and shows that payout's band.
        QVERIFY(e.ekran->eylemCalistir(QStringLiteral("gecis-%1-cancelled").arg(ikinci.id)));
        QWidget *iptal = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (iptal = e.durumPenceresi()); }));
        QVERIFY(!iptal->findChild<DpxDugme *>("durum-onayla")->isEnabled());
        QVERIFY(iptal->findChild<QWidget *>("durum-belirsiz-bandi")->isVisible());
        QVERIFY(iptal->findChild<DpxDugme *>("durum-bant-tekrar"));
        QVERIFY(tiklandi(iptal->findChild<DpxDugme *>("durum-vazgec")));
        QTRY_VERIFY(!e.durumPenceresi());
        // The same change as the open one leads straight into the check state in the new session,
        // and the confirm works without choosing an account, because the pending write already
        // holds its body.
        QVERIFY(e.ekran->eylemCalistir(QStringLiteral("gecis-%1-paid").arg(ikinci.id)));
        QWidget *p = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (p = e.durumPenceresi()); }));
        QTRY_VERIFY(p->findChild<DpxDugme *>("durum-kaydedildi-say")->isVisible());
        QVERIFY(tiklandi(p->findChild<DpxDugme *>("durum-onayla")));
        QTRY_VERIFY(!e.durumPenceresi());
        // The client c belongs to the first session, so the ledger is read through the new one.
        // One exit proves that the payout taken over was carried out once.
        QCOMPARE(hareketler(personelIstemciProvider(*d.oturum), ikinci.id).size(), 1);
        sakinles(d);
    }
};

} // namespace tst_personel_kayitlar

#include "tests/destek/test_kaydi.h"
// Creates the application object the widgets need and runs the slots. The moc include has to stay
// in this file, because a class with Q_OBJECT is defined in the .cpp itself.
QTEST_MAIN(tst_personel_kayitlar::TstPersonelKayitlar)
#include "tst_personel_kayitlar.moc"
