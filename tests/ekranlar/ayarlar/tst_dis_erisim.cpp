#include "app/ekranlar/ayarlar/ekran/is_ortaklari_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/moderasyon_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/web_servis_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/webhook_penceresi.h"
#include "app/ekranlar/ayarlar/ekran/yapay_zeka_ekrani.h"
#include "app/ekranlar/ayarlar/veri/dis_erisim_kayitlari.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dis_erisim {
// A JSON cell of a row (the batch's other programs declare Json itself as a meta type).
struct Kayit {
    tarvix::Json j;
};
} // namespace tst_dis_erisim
Q_DECLARE_METATYPE(tst_dis_erisim::Kayit)

inline QTestData &operator<<(QTestData &d, const tarvix::Json &j) {
    return d << tst_dis_erisim::Kayit{j};
}

namespace tst_dis_erisim {

namespace {

void anahtar(DemoOturumu &o, const Json &ayar) {
    QString hata;
    QVERIFY2(o.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
}

int sayi(const DemoOturumu &o, const QString &istek) {
    return int(o.istekler.filter(istek).size());
}

// The key windows the screen would have opened: message and secret.
QList<std::pair<QString, QString>> &gosterilenler() {
    static QList<std::pair<QString, QString>> l;
    return l;
}

QCoro::Task<> anahtarKaydet(QWidget *, QString mesaj, Json data) {
    gosterilenler().append({mesaj, azS(azAlan(data, "client_secret"))});
    co_return;
}

QCoro::Task<bool> evet(QWidget *, QString, QString, DpxOnayAyari) {
    co_return true;
}

QCoro::Task<std::optional<IoIzinSonucu>> satisTam(QWidget *, QString, QString, Json moduller, Json mevcut,
                                                  bool) {
    IoIzinler iz(moduller, mevcut);
    iz.ayarla(QStringLiteral("satis"), QStringLiteral("full_access"), true);
    co_return IoIzinSonucu{.izinler = iz.govde(), .not_ = QStringLiteral("Hoş geldiniz")};
}

QCoro::Task<std::optional<QString>> neden(QWidget *, QString, QString) {
    co_return QStringLiteral("Tanımadığımız büro");
}

} // namespace

class TstDisErisim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sozlesme_data() {
        QTest::addColumn<Kayit>("veri");
        QTest::addColumn<bool>("onayli");
        QTest::newRow("sözleşme yok") << Json::object() << false;
        QTest::newRow("onay null") << Json{{"sozlesme", {{"onay", nullptr}}}} << false;
        QTest::newRow("onay anahtarı yok") << Json{{"sozlesme", {{"surum", "1"}}}} << false;
        QTest::newRow("onay false") << Json{{"sozlesme", {{"onay", false}}}} << true;
        QTest::newRow("onay 0") << Json{{"sozlesme", {{"onay", 0}}}} << true;
        QTest::newRow("onay tarih") << Json{{"sozlesme", {{"onay", "2026-01-02"}}}} << true;
    }
    void sozlesme() {
        QFETCH(Kayit, veri);
        const Json &veriJ = veri.j;
        QFETCH(bool, onayli);
        QCOMPARE(wsSozlesmeOnayli(veriJ), onayli);
    }

    void sozlesmeMetni_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("metin");
        QTest::newRow("varlıklar bir kez") << "a&amp;nbsp;b&nbsp;c"
                                           << "a&nbsp;b c";
        QTest::newRow("büyük harfli kapanış") << "<P>bir</P>iki"
                                              << "bir\niki";
        QTest::newRow("art arda iki kırılma") << "bir<br/><br >iki"
                                              << "bir\n\niki";
        QTest::newRow("baştaki ve sondaki") << "<br><b>orta</b></li>"
                                            << "orta";
        QTest::newRow("başlık ve satır") << "<h2>Başlık</h2><tr>x</TR>"
                                         << "Başlık\nx";
    }
    void sozlesmeMetni() {
        QFETCH(QString, html);
        QFETCH(QString, metin);
        QCOMPARE(wsSozlesmeMetni(html), metin);
    }

    void kullaniciDenetimi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("eposta");
        QTest::addColumn<QStringList>("kapsamlar");
        QTest::addColumn<QString>("hata");
        QTest::newRow("boşluklu ad") << "   "
                                     << "" << QStringList{"a"} << "Ad zorunlu.";
        QTest::newRow("izinsiz") << "Ad"
                                 << "" << QStringList{} << "En az bir izin seçin.";
        QTest::newRow("bozuk e-posta") << "Ad"
                                       << "x@" << QStringList{"a"} << "Geçerli bir e-posta adresi girin.";
        QTest::newRow("tamam") << "Ad"
                               << "a@b.co" << QStringList{"a"} << "";
    }
    void kullaniciDenetimi() {
        QFETCH(QString, ad);
        QFETCH(QString, eposta);
        QFETCH(QStringList, kapsamlar);
        QFETCH(QString, hata);
        QCOMPARE(wsKullaniciDenetle(ad, eposta, kapsamlar).value_or(QString()), hata);
        const Json yeni =
            wsKullaniciGovdesi(std::nullopt, QStringLiteral(" Ad "), {}, {QStringLiteral("x")}, {});
        QVERIFY(!yeni.contains("id"));
        QCOMPARE(QString::fromStdString(yeni["ad"].get<std::string>()), QStringLiteral("Ad"));
        QCOMPARE(wsKullaniciGovdesi(7, ad, eposta, kapsamlar, {})["id"].get<qint64>(), 7);
    }

    // The key reply's rows: ids only when given, the secret always.
    void anahtarSatirlari_data() {
        QTest::addColumn<Kayit>("data");
        QTest::addColumn<QStringList>("etiketler");
        QTest::newRow("tamamı") << Json{{"company_id", "f"}, {"client_id", "c"}, {"client_secret", "s"}}
                                << QStringList{"Firma kimliği", "İstemci kimliği", "Gizli anahtar"};
        QTest::newRow("firma boş") << Json{{"company_id", ""}, {"client_id", "c"}, {"client_secret", "s"}}
                                   << QStringList{"İstemci kimliği", "Gizli anahtar"};
        QTest::newRow("kimlikler boş") << Json{{"client_secret", "s"}} << QStringList{"Gizli anahtar"};
    }
    void anahtarSatirlari() {
        QFETCH(Kayit, data);
        const Json &dataJ = data.j;
        QFETCH(QStringList, etiketler);
        QStringList l;
        for (const auto &[e, _] : wsAnahtarSatirlari(dataJ))
            l << e;
        QCOMPARE(l, etiketler);
    }

    void ucSatiri_data() {
        QTest::addColumn<Kayit>("uc");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<bool>("aktif");
        QTest::newRow("aktif, hata, neden")
            << Json{{"aktif", 1}, {"ardisik_hata", 2}, {"pasif_nedeni", "Zaman aşımı"}}
            << "Aktif · 2 ardışık hata · Zaman aşımı" << true;
        QTest::newRow("durmuş") << Json{{"aktif", 0}, {"ardisik_hata", 0}} << "Durduruldu" << false;
        QTest::newRow("metin 1") << Json{{"aktif", "1"}} << "Aktif" << true;
        QTest::newRow("true aktif değil")
            << Json{{"aktif", true}, {"ardisik_hata", -3}} << "Durduruldu" << false;
        QTest::newRow("sayı olmayan hata") << Json{{"aktif", 1}, {"ardisik_hata", "çok"}} << "Aktif" << true;
    }
    void ucSatiri() {
        QFETCH(Kayit, uc);
        const Json &ucJ = uc.j;
        QFETCH(QString, alt);
        QFETCH(bool, aktif);
        QCOMPARE(wsUcAltSatiri(ucJ), alt);
        QCOMPARE(wsUcAktif(ucJ), aktif);
    }

    void webhookAdresi_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("gecerli");
        QTest::newRow("https") << "https://a.example.com/h" << true;
        QTest::newRow("http") << "http://192.0.2.1/x" << true;
        QTest::newRow("kullanıcılı") << "https://u:p@a.example.com/" << false;
        QTest::newRow("başka şema") << "file:///etc/passwd" << false;
        QTest::newRow("hostsuz") << "https:///x" << false;
    }
    void webhookAdresi() {
        QFETCH(QString, adres);
        QFETCH(bool, gecerli);
        QCOMPARE(wsWebhookAdresiGecerli(adres), gecerli);
    }

    void yapayZeka() {
        QVERIFY(yzYonetici(Json{{"yonetici", true}}));
        QVERIFY(!yzYonetici(Json{{"yonetici", 1}}));
        QVERIFY(!yzYonetici(Json{{"yonetici", "true"}}));
        QCOMPARE(yzAktifSayisi(Json{
                     {"baglantilar", {{{"durum", "aktif"}}, {{"durum", "AKTIF"}}, {{"durum", "kapali"}}}}}),
                 1);
        QCOMPARE(yzAktifSayisi(Json::object()), 0);
        QCOMPARE(yzGuvenlikIslemi(Json{{"jsonrpc_metot", "tools/call"}, {"arac", ""}}),
                 QStringLiteral("tools/call"));
        QCOMPARE(yzGuvenlikIslemi(Json{{"jsonrpc_metot", "tools/call"}, {"arac", "x"}}),
                 QStringLiteral("tools/call: x"));
        QCOMPARE(yzDegisiklikIslemi(Json{{"ozet", ""}, {"arac", "cari"}}), QStringLiteral("cari"));
        QCOMPARE(yzDegisiklikSonucu(Json{{"durum", "tamam"}}), QStringLiteral("Yapıldı"));
        QCOMPARE(yzDegisiklikSonucu(Json{{"durum", "isleniyor"}}), QStringLiteral("Sürüyor"));
        QCOMPARE(yzDegisiklikSonucu(Json{{"durum", ""}}), QStringLiteral("Yapılamadı"));
        QCOMPARE(yzGuvenlikSonucu(Json{{"sonuc", "ok"}}), QStringLiteral("Başarılı"));
        QCOMPARE(yzGuvenlikSonucu(Json{{"sonuc", "OK"}}), QStringLiteral("Reddedildi"));
    }

    // A deleted message is a truth value: a server that sends 0 or false for a live one keeps it shown.
    void mesajSilindi_data() {
        QTest::addColumn<Kayit>("kayit");
        QTest::addColumn<bool>("silindi");
        QTest::newRow("true") << Json{{"mesaj_silindi", true}} << true;
        QTest::newRow("false") << Json{{"mesaj_silindi", false}} << false;
        QTest::newRow("0") << Json{{"mesaj_silindi", 0}} << false;
        QTest::newRow("1") << Json{{"mesaj_silindi", 1}} << true;
        QTest::newRow("metin 0") << Json{{"mesaj_silindi", "0"}} << false;
        QTest::newRow("boş metin") << Json{{"mesaj_silindi", ""}} << false;
        QTest::newRow("yok") << Json::object() << false;
    }
    void mesajSilindi() {
        QFETCH(Kayit, kayit);
        const Json &kayitJ = kayit.j;
        QFETCH(bool, silindi);
        QCOMPARE(modMesajSilindi(kayitJ), silindi);
    }

    void sayfalar_data() {
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<int>("sayfaSayisi");
        QTest::addColumn<QString>("metin");
        QTest::newRow("45/20") << 1 << qint64(45) << qint64(20) << 3 << "45 kayıt · Sayfa 1/3";
        QTest::newRow("40/20") << 2 << qint64(40) << qint64(20) << 2 << "40 kayıt · Sayfa 2/2";
        QTest::newRow("boyut 0") << 1 << qint64(45) << qint64(0) << 1 << "45 kayıt · Sayfa 1/1";
        QTest::newRow("boş") << 1 << qint64(0) << qint64(20) << 1 << "0 kayıt · Sayfa 1/1";
    }
    void sayfalar() {
        QFETCH(int, sayfa);
        QFETCH(qint64, toplam);
        QFETCH(qint64, boyut);
        QFETCH(int, sayfaSayisi);
        QFETCH(QString, metin);
        const DpxSayfaHesabi h = modSayfaHesabi(sayfa, toplam, boyut);
        QCOMPARE(h.sayfaSayisi, sayfaSayisi);
        QCOMPARE(modSayimMetni(h), metin);
        QCOMPARE(h.oncekiVar(), sayfa > 1);
        QCOMPARE(h.sonrakiVar(), sayfa < sayfaSayisi);
    }

    void moderasyonEylemleri() {
        QVERIFY(modIncelenebilir(QStringLiteral("yeni")) && modIslemYapilabilir(QStringLiteral("yeni")));
        QVERIFY(!modIncelenebilir(QStringLiteral("incelendi")) &&
                modIslemYapilabilir(QStringLiteral("incelendi")));
        QVERIFY(!modIslemYapilabilir(QStringLiteral("islem_yapildi")));
        QCOMPARE(modEtiket(Json{{"spam", "Spam"}}, QStringLiteral("spam")), QStringLiteral("Spam"));
        QCOMPARE(modEtiket(Json{{"spam", "Spam"}}, QStringLiteral("x")), QStringLiteral("x"));
    }

    void ortakDurumlari_data() {
        QTest::addColumn<Kayit>("talep");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QString>("iletisim");
        QTest::newRow("bekliyor") << Json{{"status", "pending"}, {"eposta", "a@b"}, {"telefon", "1"}}
                                  << "Bekliyor"
                                  << "sayim"
                                  << "a@b · 1";
        QTest::newRow("aktif") << Json{{"status", "approved"}, {"erisim", "active"}, {"telefon", "1"}}
                               << "Aktif"
                               << "giris"
                               << "1";
        QTest::newRow("pasif") << Json{{"status", "approved"}} << "Pasif"
                               << ""
                               << "";
        QTest::newRow("reddedildi") << Json{{"status", "x"}} << "Reddedildi"
                                    << "cikis"
                                    << "";
    }
    void ortakDurumlari() {
        QFETCH(Kayit, talep);
        const Json &talepJ = talep.j;
        QFETCH(QString, metin);
        QFETCH(QString, ton);
        QFETCH(QString, iletisim);
        QCOMPARE(ioDurum(talepJ).metin, metin);
        QCOMPARE(ioDurum(talepJ).ton, ton);
        QCOMPARE(ioIletisim(talepJ), iletisim);
    }

    // The rights grid: "Tam" ticks all five; unticking any unticks "Tam"; booleans read as off;
    // every module is sent.
    void izinler() {
        const Json moduller{{"satis", "Satış"}, {"stok", {{"label", "Stok"}}}, {"cari", {{"x", "İlk"}}}};
        QCOMPARE(ioModulEtiketi(moduller["stok"]), QStringLiteral("Stok"));
        QCOMPARE(ioModulEtiketi(moduller["cari"]), QStringLiteral("İlk"));
        IoIzinler iz(moduller, Json{{"stok", {{"can_view", true}, {"can_create", "1"}, {"can_update", 1}}}});
        QVERIFY(!iz.acik(QStringLiteral("stok"), QStringLiteral("can_view")));
        QVERIFY(iz.acik(QStringLiteral("stok"), QStringLiteral("can_create")));
        QVERIFY(iz.acik(QStringLiteral("stok"), QStringLiteral("can_update")));
        iz.ayarla(QStringLiteral("satis"), QStringLiteral("full_access"), true);
        for (const auto &[h, _] : kIoHaklar)
            QVERIFY(iz.acik(QStringLiteral("satis"), QLatin1String(h)));
        iz.ayarla(QStringLiteral("satis"), QStringLiteral("can_view"), false);
        QVERIFY(!iz.acik(QStringLiteral("satis"), QStringLiteral("full_access")));
        QVERIFY(iz.acik(QStringLiteral("satis"), QStringLiteral("can_delete")));
        iz.ayarla(QStringLiteral("satis"), QStringLiteral("full_access"), true);
        iz.ayarla(QStringLiteral("satis"), QStringLiteral("full_access"), false);
        QVERIFY(iz.acik(QStringLiteral("satis"), QStringLiteral("can_create")));
        for (const char *h : {"can_view", "can_create", "can_update", "can_delete"})
            iz.ayarla(QStringLiteral("cari"), QLatin1String(h), true);
        QVERIFY(!iz.acik(QStringLiteral("cari"), QStringLiteral("full_access")));
        const Json g = iz.govde();
        QCOMPARE(g.size(), size_t(3));
        QCOMPARE(g["stok"].dump(), Json({{"can_view", 0},
                                         {"can_create", 1},
                                         {"can_update", 1},
                                         {"can_delete", 0},
                                         {"full_access", 0}})
                                       .dump());
    }

    // A failed reload after a pause shows the error; the next load that succeeds shows the list.
    void webhookHatasiKalici() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        QWidget ust;
        ust.resize(900, 700);
        auto *p = new WebhookPenceresi(*o.oturum, 101, &ust);
        ust.show();
        QTRY_VERIFY(p->uclar());
        QCOMPARE(p->uclar()->size(), 3);
        anahtar(o, Json{{"hata_durumu", 503}, {"yol_oneki", "/web-servis/webhooklar"}, {"kalan", 1}});
        QVERIFY(bekle(p->durumDegistir(1)));
        QTRY_VERIFY(p->hata());
        QVERIFY(ust.findChild<QWidget *>(QStringLiteral("wh-hata")));
        p->yukle();
        QTRY_VERIFY(!p->hata() && p->uclar());
        QTRY_VERIFY(ust.findChild<QWidget *>(QStringLiteral("wh-uc-1")));
        QTRY_COMPARE(ust.findChild<QLabel *>(QStringLiteral("wh-alt-1"))->text(),
                     QStringLiteral("Durduruldu"));
    }

    // A second click while a row's write runs sends nothing, on every page.
    void mesgulSatir() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        anahtar(o, Json{{"gecikme_ms", 400}});
        {
            QWidget ust;
            auto *p = new WebhookPenceresi(*o.oturum, 101, &ust);
            ust.show();
            QTRY_VERIFY(p->uclar());
            p->dene(1);
            QVERIFY(p->mesgulMu(1));
            QVERIFY(!bekle(p->dene(1)));
            QTRY_VERIFY(!p->mesgulMu(1));
            QCOMPARE(sayi(o, QStringLiteral("POST /api/mobile/web-servis/webhook-dene")), 1);
        }
        {
            WebServisEkrani e(*o.oturum);
            e.anahtarGosterAyarla(anahtarKaydet);
            e.show();
            QTRY_VERIFY(e.veri() && !e.yukleniyor());
            e.yenile(102, false);
            QVERIFY(e.mesgulMu(102));
            QVERIFY(!bekle(e.yenile(102, false)));
            QTRY_VERIFY(!e.mesgulMu(102));
            QCOMPARE(sayi(o, QStringLiteral("POST /api/mobile/web-servis/anahtar")), 1);
        }
        {
            YapayZekaEkrani e(*o.oturum);
            e.onayAyarla(evet);
            e.show();
            QTRY_VERIFY(e.veri() && !e.yukleniyor());
            e.iptal(1);
            QTRY_VERIFY(e.mesgulMu(1));
            bekle(e.iptal(1));
            QTRY_VERIFY(!e.mesgulMu(1));
            QCOMPARE(sayi(o, QStringLiteral("POST /api/mobile/yapay-zeka/iptal")), 1);
        }
        {
            ModerasyonEkrani e(*o.oturum, QStringLiteral("teams"), QString());
            e.onayAyarla(evet);
            e.show();
            QTRY_VERIFY(e.liste().sonSayfa());
            e.isaretle(5000, QStringLiteral("incelendi"), QStringLiteral("İncelendi"));
            QTRY_VERIFY(e.mesgulMu(5000));
            QVERIFY(!bekle(e.isaretle(5000, QStringLiteral("incelendi"), QStringLiteral("İncelendi"))));
            QTRY_VERIFY(!e.mesgulMu(5000));
            QCOMPARE(sayi(o, QStringLiteral("POST /api/mobile/moderasyon/durum")), 1);
        }
        {
            IsOrtaklariEkrani e(*o.oturum);
            e.show();
            QTRY_VERIFY(e.veri() && !e.yukleniyor());
            const Json govde{{"request_id", 2}, {"karar", "reject"}, {"not", "x"}};
            e.karar(2, govde);
            QVERIFY(e.mesgulMu(2));
            QVERIFY(!bekle(e.karar(2, govde)));
            QTRY_VERIFY(!e.mesgulMu(2));
            QCOMPARE(sayi(o, QStringLiteral("POST /api/mobile/is-ortaklari/karar")), 1);
        }
    }

    // The agreement first; a new key shows its secret once; a renewal whose answer was lost is open
    // on its row, and "Tekrar dene" goes under the same id: the server answers the first result
    // without the secret, so the user is marked as needing a renewal.
    void webServis() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        gosterilenler().clear();
        WebServisEkrani e(*o.oturum);
        e.anahtarGosterAyarla(anahtarKaydet);
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.veri() && !e.yukleniyor());
        QVERIFY(!wsSozlesmeOnayli(*e.veri()));
        QVERIFY(e.findChild<QWidget *>(QStringLiteral("ws-sozlesme-onay")));
        QVERIFY(!bekle(e.sozlesmeOnayla())); // not ticked
        e.sozlesmeTikAyarla(true);
        QVERIFY(bekle(e.sozlesmeOnayla()));
        QTRY_VERIFY(e.veri() && wsSozlesmeOnayli(*e.veri()) && e.tablo());

        QVERIFY(bekle(e.yenile(101, true)));
        QCOMPARE(gosterilenler().size(), 1);
        QVERIFY(gosterilenler()[0].second.startsWith(QStringLiteral("wss_")));
        QCOMPARE(gosterilenler()[0].first, QStringLiteral("Anahtar yenilendi; eski anahtar kapatıldı."));

        anahtar(o, Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/web-servis/anahtar"}, {"kalan", 1}});
        QVERIFY(!bekle(e.yenile(103, false)));
        QVERIFY(e.acikYenilemeler().contains(103));
        const QString kimlik = e.acikYenilemeler().value(103).kimlik;
        QVERIFY(!kimlik.isEmpty());
        // The same choice while it is open sends nothing new.
        QVERIFY(!bekle(e.yenile(103, false)));
        QTRY_VERIFY(!e.yukleniyor());
        const auto a = e.acikYenilemeler().value(103);
        QVERIFY(bekle(e.anahtarIslemi(QStringLiteral("/web-servis/anahtar"), a.govde, a.kimlik, 103)));
        QCOMPARE(gosterilenler().size(), 1); // no secret the second time
        QVERIFY(!e.acikYenilemeler().contains(103));
        const Json *k = nullptr;
        QTRY_VERIFY(!e.yukleniyor());
        for (const Json &u : (*e.veri())["kullanicilar"])
            if (u["id"] == 103)
                k = &u;
        QVERIFY(k && e.anahtarGerekli(*k));
        // A new renewal goes under a new id and shows its secret.
        QVERIFY(bekle(e.yenile(103, false)));
        QCOMPARE(gosterilenler().size(), 2);
        QTRY_VERIFY(!e.yukleniyor());
        for (const Json &u : (*e.veri())["kullanicilar"])
            if (u["id"] == 103)
                QVERIFY(!e.anahtarGerekli(u));
    }

    // Approve with rights, reject with a reason, access closed and opened again with the rights kept.
    void isOrtaklari() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        IsOrtaklariEkrani e(*o.oturum);
        e.izinSorAyarla(satisTam);
        e.sorAyarla(neden);
        e.onayAyarla(evet);
        e.show();
        QTRY_VERIFY(e.veri() && !e.yukleniyor());
        bekle(e.onayla(1));
        QTRY_VERIFY(!e.yukleniyor());
        AzIstemci &az = o.oturum->al<AzIstemci>();
        const Json iz = bekle(az.get(QStringLiteral("/is-ortaklari/izinler"),
                                     {{QStringLiteral("accountant_id"), QStringLiteral("301")}}));
        QCOMPARE(iz["izinler"]["satis"]["full_access"], Json(1));
        QCOMPARE(iz["izinler"]["rapor"]["can_view"], Json(0));
        bekle(e.reddet(2));
        QTRY_VERIFY(!e.yukleniyor());
        const auto durum = [&e](qint64 id) {
            for (const Json &t : (*e.veri())["talepler"])
                if (t["id"] == id)
                    return ioDurum(t).metin;
            return QString();
        };
        QCOMPARE(durum(1), QStringLiteral("Aktif"));
        QCOMPARE(durum(2), QStringLiteral("Reddedildi"));
        bekle(e.erisim(1));
        QTRY_VERIFY(!e.yukleniyor());
        QCOMPARE(durum(1), QStringLiteral("Pasif"));
        bekle(e.erisim(1));
        QTRY_VERIFY(!e.yukleniyor());
        QCOMPARE(durum(1), QStringLiteral("Aktif"));
        const Json iz2 = bekle(az.get(QStringLiteral("/is-ortaklari/izinler"),
                                      {{QStringLiteral("accountant_id"), QStringLiteral("301")}}));
        QCOMPARE(iz2["izinler"], iz["izinler"]);
    }

    // The route's tab and filter; a tab choice clears the filter; the pager's text; blocks have none.
    void moderasyon() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        ModerasyonEkrani e(*o.oturum, QStringLiteral("teams"), QStringLiteral("yeni"));
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.liste().sonSayfa() && !e.liste().yukleniyor());
        QCOMPARE(e.liste().sorgu().durum, QStringLiteral("yeni"));
        QVERIFY(o.istekler.filter(QStringLiteral("GET /api/mobile/moderasyon")).size() >= 1);
        QTRY_VERIFY(e.kart()->sayfalama());
        const DpxSayfaHesabi h = e.liste().hesap();
        QCOMPARE(e.kart()->sayfalama()->sayimMetni(), modSayimMetni(h));
        QVERIFY(h.sayfaSayisi > 1);
        e.liste().sayfayaGit(2);
        QTRY_VERIFY(e.liste().guncel() && e.liste().sonSayfa()->sayfa == 2);
        e.sekmeSec(QStringLiteral("engel"));
        QCOMPARE(e.liste().sorgu().durum, QString());
        QCOMPARE(e.liste().sorgu().sayfa, 1);
        QTRY_VERIFY(e.liste().guncel() && e.liste().sonSayfa()->sekme == u"engel");
        QVERIFY(!e.kart()->sayfalama());
        QCOMPARE(e.liste().sonSayfa()->kayitlar.size(), 30);
    }

    // The staff member without the settings right is refused on every page.
    void yetkisiz() {
        DemoOturumu o;
        QVERIFY(o.kur(211));
        YapayZekaEkrani e(*o.oturum);
        e.show();
        QTRY_VERIFY(!e.yukleniyor());
        QVERIFY(!e.veri());
        QVERIFY(e.hata());
        // A refused right is the no-permission card: retrying cannot help.
        QVERIFY(e.yetkisiz());
        QTRY_VERIFY(e.findChild<QWidget *>(QStringLiteral("ay-yetkisiz")));
        QVERIFY(!e.findChild<QWidget *>(QStringLiteral("ay-durum")));
        // Its lock's title, on screen above the sentence (once the card is laid out: a loaded
        // machine shows it a turn before its height is set).
        const auto baslik = [&e] {
            for (QLabel *l : e.findChildren<QLabel *>())
                if (l->text() == u"Bu bölüm için yetkiniz yok" && l->isVisible() && l->height() > 0)
                    return true;
            return false;
        };
        QTRY_VERIFY(baslik());
        for (const char *yol : {"/web-servis", "/is-ortaklari", "/moderasyon"}) {
            bool reddedildi = false;
            try {
                bekle(o.oturum->al<AzIstemci>().get(QLatin1String(yol)));
            } catch (const ApiException &h) {
                reddedildi = h.kod() == 403;
            }
            QVERIFY2(reddedildi, yol);
        }
    }
};

} // namespace tst_dis_erisim

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dis_erisim::TstDisErisim)
#include "tst_dis_erisim.moc"
