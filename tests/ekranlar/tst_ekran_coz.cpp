#include "app/core/tema.h"
#include "app/ekranlar/ek_rotalar.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/hazirlanan_ekran.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/rota_turu.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/tasinmadi_ekrani.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/menu/yerlesik_menu.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ekran_coz {

namespace {

// Flattens the arguments to "ad=deger" texts in their order, so a whole list is compared at once
// and a failure prints readable values: ad "id" with deger "3" gives "id=3".
QStringList metinler(const EkranArgumanlari &argumanlar) {
    QStringList sonuc;
    for (const EkranArgumani &a : argumanlar)
        sonuc << a.ad + QLatin1Char('=') + a.deger;
    return sonuc;
}

} // namespace

// Takes the addresses that QDesktopServices::openUrl would hand to the browser.
class AdresYakalayici : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresler;
public Q_SLOTS:
    // QDesktopServices calls this by the name "ac" given in init, so it has to stay a slot taking
    // one QUrl; a rename here is not noticed by the compiler.
    void ac(const QUrl &adres) { adresler << adres; }
};

class TstEkranCoz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row.
    // Renaming just one of the two breaks the pair.
    void tablo_data();
    void tablo();
    void ayniRotaEsitEkran();
    void masaustuEkrani_data();
    void masaustuEkrani();
    void ekEkranUretYalnizKendiYollari();
    void gelenModulYerTutucusununYollariniAlir_data();
    void gelenModulYerTutucusununYollariniAlir();
    void tasinmadiEkrani_data();
    void tasinmadiEkrani();
    void tasinmadiMenuyuIzler();
    void yerTutucuDugmeleri();
    void yerTutucuGorunumu_data();
    void yerTutucuGorunumu();

private:
    // Declared ahead of the container, so that members destroyed in reverse order drop the
    // container first, the same order cleanup follows.
    std::unique_ptr<GeciciVeriKlasoru> gecici_;
    std::unique_ptr<Kapsayici> kapsayici_;
    // Lives as long as the test object, across all rows, which is why init has to empty its list.
    AdresYakalayici yakalayici_;
};

// The container is on the heap and stays at one address when the pointer is returned, so the
// reference the HttpClient got to it remains valid. Port 1 of the local machine normally has no
// listener: a request a screen sends while being built fails there instead of reaching a server.
std::unique_ptr<Kapsayici> kapsayiciKur(std::vector<ModulKaydi> liste) {
    auto k = std::make_unique<Kapsayici>();
    modulListesiniKoy(*k, std::move(liste));
    k->koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
    k->koy(std::make_unique<HttpClient>(*k, QUrl(QStringLiteral("http://127.0.0.1:1/api/mobile"))));
    return k;
}

// Qt Test runs this before each row, not just once per slot, so a route selected or a menu changed
// by one row does not leak into the next.
void TstEkranCoz::init() {
    gecici_ = std::make_unique<GeciciVeriKlasoru>();
    // The program's list: the table is the program's.
    kapsayici_ = kapsayiciKur(moduller());
    yakalayici_.adresler.clear();
    // URL handlers are set for the whole process. Without them a click on the panel button would
    // open a browser on the machine running the tests.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &yakalayici_, "ac");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &yakalayici_, "ac");
}

// The handlers point at a member of this object, so they are taken back after each row. The
// container goes before the temporary folder, so nothing in it outlives the folder.
void TstEkranCoz::cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    kapsayici_.reset();
    gecici_.reset();
}

void TstEkranCoz::tablo_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QStringList>("argumanlar");

    const QStringList yok;
    QTest::newRow("ana sayfa") << "/dashboard"
                               << "AnaSayfaEkrani" << yok;
    // A module's own screen (no placeholder): its type by name; its query is its module's test.
    QTest::newRow("masraflar") << "/masraflar?durum=gecikmis&ay=2024-13&id=4&kalem=2"
                               << "MasraflarEkrani" << yok;
    // The calendar's readings of "tarih" and "event_type" are the calendar screen's own test.
    QTest::newRow("takvim tarihli") << "/takvim?tarih=2024-05-03&event_type=payment"
                                    << "TakvimEkrani" << yok;
    // A month of one digit is no reason to refuse the route: the path alone picks the screen, and
    // /takvim/etkinlikler leads to the same one as /takvim.
    QTest::newRow("takvim tek haneli ay") << "/takvim/etkinlikler?tarih=2024-5-03"
                                          << "TakvimEkrani" << yok;
    // Qt's calendar has no year 0, so this date cannot be valid, yet the route still opens the
    // calendar.
    QTest::newRow("takvim 0000 yılı") << "/takvim?tarih=0000-01-01"
                                      << "TakvimEkrani" << yok;
    QTest::newRow("hatırlatıcılar") << "/takvim/hatirlaticilar"
                                    << "HatirlaticilarEkrani" << yok;
    QTest::newRow("özel günler") << "/takvim/ozel-gunler"
                                 << "OzelGunlerEkrani" << yok;
    QTest::newRow("sms hatırlatmaları") << "/takvim/sms-hatirlatmalari"
                                        << "BildirimGecmisiEkrani" << yok;
    QTest::newRow("takvim ayarları") << "/takvim/ayarlar"
                                     << "TakvimAyarlariEkrani" << yok;
    QTest::newRow("dijital") << "/dijital-operasyonlar"
                             << "DijitalGenelBakisEkrani" << yok;
    QTest::newRow("dijital müşteriler") << "/dijital-operasyonlar/musteriler?durum=aktif"
                                        << "DijitalMusterilerEkrani" << yok;
    QTest::newRow("planlayıcı") << "/dijital-operasyonlar/planlayici?ay=2024-06&cari_id=8"
                                << "DijitalPlanlayiciEkrani" << yok;
    // The content calendar's readings of its keys and the prefill are its module's test.
    QTest::newRow("içerik takvimi ön doldurmasız") << "/dijital-operasyonlar/takvim?ay=2024-06&aiwz=0"
                                                   << "DijitalTakvimEkrani" << yok;
    // The prefill keys leave the choice of screen alone: this row and the one before it expect the
    // same object name.
    QTest::newRow("içerik takvimi ön doldurmalı")
        << "/dijital-operasyonlar/"
           "takvim?aiwz=+1+&tarih=2024-06-01T10:00&hesap=4&urun=x&tur=+REELS+&saat=10:30:00"
        << "DijitalTakvimEkrani" << yok;
    QTest::newRow("görevler") << "/dijital-operasyonlar/gorevler?cari_id=2"
                              << "DijitalGorevlerEkrani" << yok;
    QTest::newRow("gönderi hazırla")
        << "/dijital-operasyonlar/gonderi-hazirla?cari_id=2&tarih=2024-06-01&duzenle=11"
        << "DijitalGonderiHazirlaEkrani" << yok;
    QTest::newRow("sosyal hesaplar") << "/dijital-operasyonlar/sosyal-hesaplar"
                                     << "DijitalSosyalHesaplarEkrani" << yok;
    QTest::newRow("ödemeler") << "/dijital-operasyonlar/odemeler?durum=bekliyor&cari_id=3"
                              << "DijitalOdemelerEkrani" << yok;
    QTest::newRow("dijital raporlar") << "/dijital-operasyonlar/raporlar"
                                      << "DijitalRaporlarEkrani" << yok;
    QTest::newRow("dosyalar") << "/dijital-operasyonlar/dosyalar?cari_id=1"
                              << "DijitalDosyalarEkrani" << yok;
    QTest::newRow("paketler") << "/dijital-operasyonlar/paketler"
                              << "DijitalPaketlerEkrani" << yok;
    QTest::newRow("reklamlar") << "/dijital-operasyonlar/reklamlar?cari_id=6"
                               << "DijitalReklamlarEkrani" << yok;
    QTest::newRow("kullanıcılar") << "/ayarlar/kullanicilar"
                                  << "KullanicilarEkrani" << yok;
    QTest::newRow("roller") << "/ayarlar/roller"
                            << "KullaniciGruplariEkrani" << yok;
    QTest::newRow("bağlı cihazlar") << "/ayarlar/bagli-cihazlar"
                                    << "BagliCihazlarEkrani" << yok;
    // The leave and work routes are told apart by their object names; the durum in the query has
    // no part in the name.
    QTest::newRow("personel izin") << "/personel/izin?durum=pending"
                                   << "kayit-leave" << yok;
    QTest::newRow("personel mesai") << "/personel/mesai"
                                    << "kayit-work" << yok;

    // The module route factories, in their order.
    QTest::newRow("geri bildirim") << "/geri-bildirim/5"
                                   << "GeriBildirimEkrani" << yok;
    // The row that expects an argument: id=3 of the query must come back as ad "id" and deger "3".
    // With a list that is not empty, tablo accepts nothing but a HazirlananEkran here.
    QTest::newRow("teklif") << "/teklif/tanimlar?id=3"
                            << "teklifEkraniUret" << QStringList{"id=3"};
    // The slash at the end is accepted on this path, with nothing after the last dash of the
    // expected name, while "/dashboard/" further down is turned away.
    QTest::newRow("teklif kataloğu") << "/teklif/katalog/"
                                     << "teklif-katalog-" << yok;

    // The further table.
    QTest::newRow("yapay zeka") << "/ayarlar/yapay-zeka"
                                << "YapayZekaEkrani" << yok;
    QTest::newRow("malzeme ihtiyacı") << "/uretim/malzeme-ihtiyaci"
                                      << "uretimEkrani" << yok;
    QTest::newRow("kâr panosu") << "/eticaret/kar-panosu?ay=2024-04"
                                << "kar-panosu" << yok;
    QTest::newRow("iş ortakları") << "/ayarlar/is-ortaklari"
                                  << "IsOrtaklariEkrani" << yok;
    QTest::newRow("web servis") << "/ayarlar/web-servis-kullanicilari"
                                << "WebServisEkrani" << yok;
    QTest::newRow("moderasyon sorgusuz") << "/moderasyon"
                                         << "ModerasyonEkrani" << yok;
    QTest::newRow("moderasyon sekmeli") << "/moderasyon?sekme=engel&durum=yeni"
                                        << "ModerasyonEkrani" << yok;

    // Everything else is the placeholder.
    QTest::newRow("sondaki eğik çizgi") << "/dashboard/"
                                        << "TasinmadiEkrani" << yok;
    // Paths are compared with their case, so a capital D is already another route.
    QTest::newRow("harf büyüklüğü") << "/Dashboard"
                                    << "TasinmadiEkrani" << yok;
    QTest::newRow("eğik çizgisiz") << "dashboard"
                                   << "TasinmadiEkrani" << yok;
    QTest::newRow("bilinmeyen depo yolu") << "/depo/bilinmeyen"
                                          << "TasinmadiEkrani" << yok;
    QTest::newRow("bilinmeyen fatura yolu") << "/faturalar/bilinmeyen"
                                            << "TasinmadiEkrani" << yok;
    // Both invoice rows name a kaynak and land on the placeholder, one with siparis alone and one
    // with teklif and its id.
    QTest::newRow("kaynaklı fatura oluştur") << "/faturalar/olustur?kaynak=siparis"
                                             << "TasinmadiEkrani" << yok;
    QTest::newRow("tekliften fatura oluştur") << "/faturalar/olustur?kaynak=teklif&teklif_id=4"
                                              << "TasinmadiEkrani" << yok;
    QTest::newRow("bilinmeyen pazaryeri") << "/amazon/siparisler"
                                          << "TasinmadiEkrani" << yok;
    QTest::newRow("numarasız destek yolu") << "/destek/abc"
                                           << "TasinmadiEkrani" << yok;
    // The port "abc" is not a number, so QUrl cannot parse this route. The resolver must still
    // hand back a widget, and the placeholder must keep the text exactly as it came.
    QTest::newRow("ayrıştırılamayan") << "http://x:abc/dashboard"
                                      << "TasinmadiEkrani" << yok;
}

void TstEkranCoz::tablo() {
    QFETCH(QString, rota);
    QFETCH(QString, tur);
    QFETCH(QStringList, argumanlar);
    // No parent is passed, so the test owns the widget and the unique_ptr deletes it on each way
    // out, the early returns of failed checks included.
    std::unique_ptr<QWidget> ekran(ekranUret(*kapsayici_, rota));
    QVERIFY(ekran);
    // For a placeholder the route is kept whole, query included, and masaustuEkraniVar must say
    // no, since that answer tells callers whether the desktop has a screen of its own.
    if (tur == u"TasinmadiEkrani") {
        auto *tasinmadi = qobject_cast<TasinmadiEkrani *>(ekran.get());
        QVERIFY(tasinmadi);
        QCOMPARE(tasinmadi->rota(), rota);
        QVERIFY(!masaustuEkraniVar(*kapsayici_, rota));
        return;
    }
    auto *hazirlanan = qobject_cast<HazirlananEkran *>(ekran.get());
    if (!hazirlanan && argumanlar.isEmpty()) {
        QCOMPARE(ekran->objectName(), tur);
        return;
    }
    QVERIFY(hazirlanan);
    QCOMPARE(hazirlanan->ekranTuru(), tur);
    QCOMPARE(metinler(hazirlanan->argumanlar()), argumanlar);
    QCOMPARE(hazirlanan->rota(), rota);
}

// Two builds of one route must give separate widgets of the same kind. Both are alive when the
// pointers are compared; had the first been deleted, the second could have received its address.
void TstEkranCoz::ayniRotaEsitEkran() {
    const QString rota = QStringLiteral("/moderasyon?sekme=engel&durum=yeni");
    std::unique_ptr<QWidget> a(ekranUret(*kapsayici_, rota));
    std::unique_ptr<QWidget> b(ekranUret(*kapsayici_, rota));
    QVERIFY(a.get() != b.get()); // built afresh
    QCOMPARE(a->objectName(), QStringLiteral("ModerasyonEkrani"));
    QCOMPARE(a->objectName(), b->objectName());
}

// In these rows var is true exactly where tur is RotaTuru::ekran. Both other kinds, hazirlanan and
// tasinmadi, count as having no desktop screen.
void TstEkranCoz::masaustuEkrani_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<bool>("var");
    QTest::addColumn<int>("tur");
    QTest::newRow("bilinmeyen") << "/bilinmeyen" << false << int(RotaTuru::tasinmadi);
    QTest::newRow("boş") << "" << false << int(RotaTuru::tasinmadi);
    // Stand-ins of modules not written yet are no desktop screen either: the web panel serves better.
    QTest::newRow("geri bildirim") << "/geri-bildirim/5" << true << int(RotaTuru::ekran);
    QTest::newRow("yapay zekâ ekranı") << "/ayarlar/yapay-zeka" << true << int(RotaTuru::ekran);
    QTest::newRow("kâr panosu") << "/eticaret/kar-panosu" << true << int(RotaTuru::ekran);
    QTest::newRow("döviz ekranı") << "/depo/doviz?kod=usd" << true << int(RotaTuru::ekran);
    QTest::newRow("idefix kanalı") << "/idefix" << true << int(RotaTuru::ekran);
    QTest::newRow("shopier kanalı") << "/shopier?sekme=x" << true << int(RotaTuru::ekran);
    // Links inside screens tell the two kinds of placeholder apart: a module's stand-in is a
    // desktop path, the other only the web panel has.
    QTest::newRow("fatura onay kutusu") << "/fatura-onaylarim?sekme=bekleyen" << true << int(RotaTuru::ekran);
    QTest::newRow("fatura listesi") << "/faturalar/giden?cari_id=3" << true << int(RotaTuru::ekran);
    QTest::newRow("yeni teklif") << "/teklif/yeni?cari_id=3" << true << int(RotaTuru::ekran);
    // The case that separates the two answers: rotaTuru knows the path as hazirlanan, yet
    // masaustuEkraniVar says false.
    QTest::newRow("teklif tanımları") << "/teklif/tanimlar?id=3" << false << int(RotaTuru::hazirlanan);
    QTest::newRow("kafe qr ayarları") << "/zelpa-kafem/qr-ayarlar" << true << int(RotaTuru::ekran);
    QTest::newRow("kafe raporları") << "/zelpa-kafem/raporlar" << true << int(RotaTuru::ekran);
    QTest::newRow("cari detay") << "/musteriler/detay?id=3&sekme=ekstre" << true << int(RotaTuru::ekran);
    QTest::newRow("kasa satış ekranı") << "/kasa-satis" << true << int(RotaTuru::ekran);
    QTest::newRow("paketleme istasyonu") << "/paketleme" << true << int(RotaTuru::ekran);
}

void TstEkranCoz::masaustuEkrani() {
    QFETCH(QString, rota);
    QFETCH(bool, var);
    QFETCH(int, tur);
    // The yes or no answer and the kind are asked for the same route, so a change that moves one
    // without the other is caught.
    QCOMPARE(masaustuEkraniVar(*kapsayici_, rota), var);
    QCOMPARE(int(rotaTuru(*kapsayici_, rota)), tur);
    QVERIFY(ekranCoz(*kapsayici_, rota)); // never empty
}

// The further table is asked directly here, without a container. It answers an unknown path with
// an empty builder, even for /dashboard, which the resolver can serve from elsewhere, and it takes
// no trailing slash.
void TstEkranCoz::ekEkranUretYalnizKendiYollari() {
    QVERIFY(ekEkranUret(QStringLiteral("/moderasyon")));
    QVERIFY(ekEkranUret(QStringLiteral("/ayarlar/yapay-zeka")));
    QVERIFY(!ekEkranUret(QStringLiteral("/dashboard")));
    QVERIFY(!ekEkranUret(QStringLiteral("/moderasyon/")));
}

// A module that lands where a stand-in stands answers the stand-in's paths from its own
// registration, the seam's tables unchanged: an exact path of the resolver's own rows ("/personel")
// and one of a stand-in factory's ("/teklifler"); a path it does not answer keeps the stand-in.
void TstEkranCoz::gelenModulYerTutucusununYollariniAlir_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("ekran"); // the module's screen's text, or the stand-in's kind
    // The query is no part of the match: "/personel?x=1" has to reach the module that registered
    // "/personel".
    QTest::newRow("çözücünün satırı") << "/personel?x=1"
                                      << "personel ekranı";
    QTest::newRow("yer tutucu fabrikasının yolu") << "/teklifler"
                                                  << "teklif ekranı";
    QTest::newRow("modülün bakmadığı yol") << "/personel/izin"
                                           << "personelEkraniUret";
    QTest::newRow("fabrikanın bakmadığı yol") << "/teklif/tanimlar?id=3"
                                              << "teklifEkraniUret";
}

void TstEkranCoz::gelenModulYerTutucusununYollariniAlir() {
    QFETCH(QString, rota);
    QFETCH(QString, ekran);
    // This module fills the table with an exact path and a builder for it; the parsed route is
    // handed to the builder's lambda, which has no use for it.
    ModulKaydi personel{.ad = QStringLiteral("personel"), .rotalar = [](EkranTablosu &t) {
                            t.yol({QStringLiteral("/personel")}, [](const RotaParcalari &) {
                                return kurucu<QLabel>(QStringLiteral("personel ekranı"));
                            });
                        }};
    ModulKaydi teklif{.ad = QStringLiteral("teklif"), .rotaFabrikasi = [](const RotaParcalari &r) {
                          return r.yol == u"/teklifler" ? kurucu<QLabel>(QStringLiteral("teklif ekranı"))
                                                        : EkranKurucu{};
                      }};
    // A container of its own, beside the one from init. The widget is declared after it and so is
    // deleted before it.
    std::unique_ptr<Kapsayici> k = kapsayiciKur({personel, teklif});
    std::unique_ptr<QWidget> w(ekranUret(*k, rota));
    if (auto *hazirlanan = qobject_cast<HazirlananEkran *>(w.get())) {
        QCOMPARE(hazirlanan->ekranTuru(), ekran);
        QCOMPARE(int(rotaTuru(*k, rota)), int(RotaTuru::hazirlanan));
        return;
    }
    auto *etiket = qobject_cast<QLabel *>(w.get());
    QVERIFY(etiket);
    QCOMPARE(etiket->text(), ekran);
    QCOMPARE(int(rotaTuru(*k, rota)), int(RotaTuru::ekran));
}

void TstEkranCoz::tasinmadiEkrani_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("modulEtiketi");
    QTest::addColumn<QString>("modulAnahtari"); // whose icon it shows; empty: the fallback
    // With no caption known for the path, the route itself is the title, query included. The
    // module is still found from the path, so its label and icon appear.
    QTest::newRow("bilinmeyen depo yolu") << "/depo/raf?id=3"
                                          << "/depo/raf?id=3"
                                          << "Stok & Depo Yönetimi"
                                          << "stok";
    // No caption and no module are found for this path, so the title keeps the final slash and the
    // icon is the fallback.
    QTest::newRow("menüde olan alt girdi") << "/personel/performans/"
                                           << "/personel/performans/"
                                           << ""
                                           << "";
    QTest::newRow("menü başlığı") << "/kasa-satis/ozel?x=1"
                                  << "/kasa-satis/ozel?x=1"
                                  << ""
                                  << "";
    // A fixed caption is found by the path without its query: "?id=5" neither prevents the match
    // nor shows in the title.
    QTest::newRow("sabit başlık") << "/depo/urun/detay?id=5"
                                  << "Ürün Detayı"
                                  << "Stok & Depo Yönetimi"
                                  << "stok";
    // Hiding the label does not hide the module: the icon is still the one of "dashboard".
    QTest::newRow("modül etiketi başlıkla aynıysa gizli") << "/dashboard?x=1"
                                                          << "Ana Sayfa"
                                                          << ""
                                                          << "dashboard";
    QTest::newRow("destek girdisi modülsüz") << "/destek?x"
                                             << "Destek Merkezi"
                                             << ""
                                             << "";
    QTest::newRow("profil") << "/profil"
                            << "Profilim"
                            << ""
                            << "";
}

void TstEkranCoz::tasinmadiEkrani() {
    QFETCH(QString, rota);
    QFETCH(QString, baslik);
    QFETCH(QString, modulEtiketi);
    QFETCH(QString, modulAnahtari);
    TasinmadiEkrani ekran(*kapsayici_, rota);
    QCOMPARE(ekran.baslik(), baslik);
    QCOMPARE(ekran.modulEtiketi(), modulEtiketi);
    // Stays empty when no module has the key, and the screen must then report an empty icon too.
    // QString holds null and empty to be equal, so either will do.
    QString svg;
    for (const SunucuMenuModul &m : kapsayici_->al<MenuDurumu>().agac().moduller)
        if (m.anahtar == modulAnahtari)
            svg = m.ikonSvg;
    QCOMPARE(ekran.ikonSvg(), svg);
}

void TstEkranCoz::tasinmadiMenuyuIzler() {
    // The route's caption arrives with the server's menu, after the screen is up.
    TasinmadiEkrani ekran(*kapsayici_, QStringLiteral("/raporlar/ozel?x=1"));
    // The starting state matters: without it, a caption that was there from the beginning would
    // pass the later check with no update at all.
    QCOMPARE(ekran.baslik(), QStringLiteral("/raporlar/ozel?x=1"));
    MenuDurumu &menu = kapsayici_->al<MenuDurumu>();
    // A copy is edited, and the menu's own tree stays as it was. The new caption can reach the
    // screen just through the tree that the signal carries.
    SunucuMenuAgaci agac = menu.agac();
    SunucuMenuAlt alt;
    alt.anahtar = QStringLiteral("ozel");
    alt.etiket = QStringLiteral("Özel Rapor");
    alt.rota = QStringLiteral("/raporlar/ozel");
    alt.acik = true;
    // Index 5 must be the module labelled "Muhasebe & Finans" in the built-in tree, as the check
    // below says. Moving modules in that menu means changing this index.
    agac.moduller[5].altlar.append(alt);
    // Signals are public in Qt, so the test can emit this one itself. Slots connected directly in
    // the same thread have run by the next line, so no event loop is needed.
    Q_EMIT menu.degisti(agac);
    QCOMPARE(ekran.baslik(), QStringLiteral("Özel Rapor"));
    QCOMPARE(ekran.modulEtiketi(), QStringLiteral("Muhasebe & Finans"));
    QCOMPARE(ekran.ikonSvg(), agac.moduller[5].ikonSvg);
}

// Clicks both buttons of a placeholder: one must hand the current route to the browser, the other
// must move the program to the home page.
void TstEkranCoz::yerTutucuDugmeleri() {
    SeciliRota &secili = kapsayici_->al<SeciliRota>();
    // The blank in the query checks the encoding: it has to survive the way into a URL and read "a
    // b" again once decoded.
    secili.git(QStringLiteral("/bir/yer?q=a b"));
    std::unique_ptr<QWidget> ekran(ekranUret(*kapsayici_, secili.deger()));
    auto *panelde = ekran->findChild<QPushButton *>(QStringLiteral("paneldeAcDugmesi"));
    auto *anaSayfa = ekran->findChild<QPushButton *>(QStringLiteral("anaSayfaDugmesi"));
    QVERIFY(panelde && anaSayfa);
    QCOMPARE(panelde->text(), QStringLiteral("Panelde Aç"));
    panelde->click();
    QCOMPARE(yakalayici_.adresler.size(), 1);
    const QUrl adres = yakalayici_.adresler.first();
    // The panel's address is https although the client of this container was given an http base,
    // and the route's path stands at the root of the address, without /api/mobile.
    QCOMPARE(adres.scheme(), QStringLiteral("https"));
    QCOMPARE(adres.path(), QStringLiteral("/bir/yer"));
    QCOMPARE(adres.query(QUrl::FullyDecoded), QStringLiteral("q=a b"));
    // secili refers to the container's own object, so the route set by the button is seen here
    // directly.
    anaSayfa->click();
    QCOMPARE(secili.deger(), QStringLiteral("/dashboard"));

    // The stand-in of a module not written yet offers the same ways out (the further table's own,
    // since every module it stands in for has landed).
    std::unique_ptr<QWidget> hazirlanan(
        ekEkranUret(QStringLiteral("/moderasyon?x=1")).kur(*kapsayici_, nullptr));
    auto *hazirlananPanelde = hazirlanan->findChild<QPushButton *>(QStringLiteral("paneldeAcDugmesi"));
    QVERIFY(hazirlananPanelde);
    hazirlananPanelde->click();
    // The list still holds the first click, so two addresses mean that this click added exactly
    // one.
    QCOMPARE(yakalayici_.adresler.size(), 2);
    QCOMPARE(yakalayici_.adresler.last().path(), QStringLiteral("/moderasyon"));
}

void TstEkranCoz::yerTutucuGorunumu_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("modulEtiketi"); // empty: not shown
    QTest::addColumn<QStringList>("ic");       // what the program knows of the route, never shown
    // The query is missing here and present in the next row, yet both expect the same title.
    QTest::newRow("yazılmamış ekran, sorgusuz") << "/moderasyon"
                                                << "Moderasyon"
                                                << "" << QStringList{"ModerasyonEkrani"};
    QTest::newRow("yazılmamış ekran, sorgulu")
        << "/moderasyon?sekme=yorumlar&durum=bekliyor"
        << "Moderasyon"
        << "" << QStringList{"ModerasyonEkrani", "yorumlar", "bekliyor"};
    // A module path the built-in menu does not name: the route is its caption.
    QTest::newRow("modül fabrikası") << "/teklif/tanimlar?id=3&limit=25&tip=alis"
                                     << "/teklif/tanimlar?id=3&limit=25&tip=alis"
                                     << "" << QStringList{"teklifEkraniUret", "limit", "25", "alis"};
    QTest::newRow("ekranı olmayan yol") << "/depo/raf?id=3"
                                        << "/depo/raf?id=3"
                                        << "Stok & Depo Yönetimi" << QStringList{"TasinmadiEkrani"};
}

// Whatever the resolver built, users see the placeholder card: the caption, the module, the
// text and the two buttons, each button at least as large as its label needs.
void TstEkranCoz::yerTutucuGorunumu() {
    QFETCH(QString, rota);
    QFETCH(QString, baslik);
    QFETCH(QString, modulEtiketi);
    QFETCH(QStringList, ic);
    QWidget pencere;
    temayiUygula(&pencere); // the buttons' padding and type come from the theme
    pencere.resize(900, 620);
    auto *yerlesim = new QVBoxLayout(&pencere);
    // The further table's stand-ins are built from it: their modules have all landed.
    const EkranKurucu ek = ekEkranUret(rota);
    // The resolver would build the real moderation screen for these routes, and that has no
    // placeholder card to check. The other rows go through ekranUret. Either way the window
    // becomes the parent and deletes the screen.
    QWidget *ekran = ek && rota.startsWith(QStringLiteral("/moderasyon"))
                         ? ek.kur(*kapsayici_, &pencere)
                         : ekranUret(*kapsayici_, rota, &pencere);
    yerlesim->addWidget(ekran);
    pencere.show();
    // The sizes checked below are settled by the layout once the window is up; read earlier they
    // could be default values.
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));

    QStringList dugmeler;
    for (QPushButton *d : ekran->findChildren<QPushButton *>()) {
        QVERIFY(d->isVisibleTo(&pencere));
        dugmeler << d->text();
        const QSize ipucu = d->sizeHint();
        // A button narrower or lower than its size hint would cut its label, so the failure text
        // gives the real size first and the needed one after it.
        QVERIFY2(d->width() >= ipucu.width() && d->height() >= ipucu.height(),
                 qPrintable(QStringLiteral("%1: %2×%3, needs %4×%5")
                                .arg(d->text())
                                .arg(d->width())
                                .arg(d->height())
                                .arg(ipucu.width())
                                .arg(ipucu.height())));
        // The button's corner is mapped to window coordinates, so one pushed wholly or partly
        // outside the 900×620 window fails even when its own size is right.
        QVERIFY(pencere.rect().contains(QRect(d->mapTo(&pencere, QPoint(0, 0)), d->size())));
    }
    // The order is that in which findChildren meets the buttons, and one more button anywhere in
    // the screen fails the comparison as well.
    QCOMPARE(dugmeler, (QStringList{"Ana Sayfa", "Panelde Aç"}));

    QStringList yazilar;
    // Labels without text, such as one that holds just a picture, and labels hidden inside the
    // window are left out; what remains is what a user can read.
    for (const QLabel *l : ekran->findChildren<QLabel *>())
        if (l->isVisibleTo(&pencere) && !l->text().isEmpty())
            yazilar << l->text();
    // Title, module label if there is one, then the explanation. The whole list is compared, so an
    // extra visible label fails, as does a changed order.
    QStringList beklenen{baslik};
    if (!modulEtiketi.isEmpty())
        beklenen << modulEtiketi;
    beklenen << QStringLiteral("Bu ekran masaüstü uygulamasında yeniden yazılıyor. O zamana kadar web "
                               "panelinden kullanabilirsiniz.");
    QCOMPARE(yazilar, beklenen);
    // A text may hold an inner word if the text itself is part of the route. For
    // "/teklif/tanimlar?id=3&limit=25&tip=alis" the title is the route and so contains "limit",
    // which is allowed; "limit" in the explanation would fail.
    for (const QString &s : ic)
        for (const QString &y : yazilar)
            QVERIFY2(!y.contains(s) || rota.contains(y), qPrintable(s + QStringLiteral(" in: ") + y));
}

} // namespace tst_ekran_coz

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ekran_coz::TstEkranCoz)
#include "tst_ekran_coz.moc"
