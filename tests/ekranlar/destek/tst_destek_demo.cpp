#include "app/ekranlar/destek/ek/destek_ek_secimi.h"
#include "app/ekranlar/destek/ekran/destek_merkezi_ekrani.h"
#include "app/ekranlar/destek/ekran/destek_talep_listesi.h"
#include "app/ekranlar/destek/veri/destek_hata.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/kabuk_odasi.h"
#include "tests/destek/yakalanan_hata.h"

#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tarvix {
ModulKaydi destekKaydi();
} // namespace tarvix

namespace tst_destek_demo {

namespace {

constexpr qint64 kSahip = 1;  // demo@tarvix.local, the company's owner
constexpr qint64 kDepocu = 8; // depocu@tarvix.local, a warehouse clerk

struct Ortam {
    DemoOturumu o;
    std::unique_ptr<DestekRepository> repo;

    bool kur(qint64 kullanici) {
        if (!o.kur(kullanici))
            return false;
        repo = std::make_unique<DestekRepository>(*o.auth->client);
        return true;
    }

    void dusur(const QString &onek) {
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = onek;
        a.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = a;
    }

    // The support team answers the ticket (the stand-in's own route).
    void destekYanitlasin(qint64 id) {
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                        .yol = o.sunucu.adres().toString() + QStringLiteral("/_demo/destek/yanitla"),
                        .govde = Json{{"id", id}}};
        bekle(o.auth->client->gonder(std::move(istek)));
    }

    // The first ticket of the list whose status is durum.
    DestekTalep ilk(const QString &durum) {
        const DestekListe l = bekle(repo->fetchList({.durum = durum}));
        return l.items.isEmpty() ? DestekTalep{} : l.items.first();
    }
};

int kullaniciMesajlari(const DestekDetay &d, const QString &metin) {
    return int(std::count_if(d.mesajlar.cbegin(), d.mesajlar.cend(), [&](const DestekMesaj &m) {
        return !m.adminMi() && !m.sistemMi() && m.mesaj == metin;
    }));
}

} // namespace

class TstDestekDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The owner sees the company's tickets in every status, category and priority; the clerk only
    // their own.
    void kapsam() {
        Ortam s;
        QVERIFY(s.kur(kSahip));
        const DestekListe hepsi = bekle(s.repo->fetchList({}));
        QVERIFY(hepsi.firmaKapsami);
        QCOMPARE(hepsi.sayi(QStringLiteral("toplam")), 60);
        QSet<QString> durumlar, kategoriler, oncelikler, acanlar;
        for (const DestekTalep &t : hepsi.items) {
            durumlar << t.durum;
            kategoriler << t.kategori;
            oncelikler << t.oncelik;
            acanlar << t.acan;
            QVERIFY(!t.talepNo.isEmpty() && !t.durumEtiket.isEmpty());
        }
        QCOMPARE(durumlar.size(), 5);
        QCOMPARE(kategoriler.size(), 7);
        QCOMPARE(oncelikler.size(), 4);
        QVERIFY(acanlar.size() > 2);
        // The dictionary has a category the client's built-in list lacks.
        const bool yeniKategori =
            std::any_of(hepsi.sozluk.kategoriler.cbegin(), hepsi.sozluk.kategoriler.cend(),
                        [](const DestekSecenek &s) { return s.deger == u"muhasebe"; });
        QVERIFY(yeniKategori);
        // Newest first, by the last message.
        for (qsizetype i = 1; i < hepsi.items.size(); ++i)
            QVERIFY(hepsi.items[i - 1].sonMesajAt >= hepsi.items[i].sonMesajAt);

        Ortam d;
        QVERIFY(d.kur(kDepocu));
        const DestekListe kendi = bekle(d.repo->fetchList({}));
        QVERIFY(!kendi.firmaKapsami);
        QVERIFY(!kendi.items.isEmpty() && kendi.items.size() < hepsi.items.size());
        for (const DestekTalep &t : kendi.items)
            QCOMPARE(t.acan, QStringLiteral("Depo Sorumlusu"));
        // Another person's ticket is not found for the clerk.
        qint64 baskasi = 0;
        for (const DestekTalep &t : hepsi.items)
            if (t.acan != u"Depo Sorumlusu")
                baskasi = t.id;
        const YakalananHata h = bekle(hatasi(d.repo->fetchDetail(baskasi)));
        QCOMPARE(destekHataTuru(h.ptr), DestekHataTuru::bulunamadi);
    }

    void suzgecler() {
        Ortam s;
        QVERIFY(s.kur(kSahip));
        const DestekListe kapali = bekle(s.repo->fetchList({.durum = QStringLiteral("kapali")}));
        QVERIFY(!kapali.items.isEmpty());
        for (const DestekTalep &t : kapali.items)
            QCOMPARE(t.durum, QStringLiteral("kapali"));
        QCOMPARE(kapali.items.size(), kapali.sayi(QStringLiteral("kapali")));
        const DestekListe arama = bekle(s.repo->fetchList({.q = QStringLiteral("YAZICI")}));
        QVERIFY(!arama.items.isEmpty());
        for (const DestekTalep &t : arama.items)
            QVERIFY(t.konu.contains(QStringLiteral("yazıcı"), Qt::CaseInsensitive));
        const QString no = kapali.items.first().talepNo;
        const DestekListe numara = bekle(s.repo->fetchList({.q = no}));
        QCOMPARE(numara.items.size(), 1);
    }

    // The clerk's ticket with every kind of file: each is served as its bytes, told apart by them.
    void dosyalar() {
        Ortam d;
        QVERIFY(d.kur(kDepocu));
        DestekDetay hepsi;
        for (const DestekTalep &t : bekle(d.repo->fetchList({})).items) {
            const DestekDetay det = bekle(d.repo->fetchDetail(t.id));
            for (const DestekMesaj &m : det.mesajlar)
                if (m.ekler.size() > 8)
                    hepsi = det;
        }
        QVERIFY(!hepsi.mesajlar.isEmpty());
        QSet<QString> turler;
        qint64 enBuyuk = 0;
        for (const DestekMesaj &m : hepsi.mesajlar)
            for (const DestekEk &e : m.ekler) {
                const QByteArray b = bekle(d.repo->fetchEkBytes(e.id));
                QCOMPARE(qint64(b.size()), e.boyut);
                turler << destekEkUzantisi(destekEkTuru(b));
                enBuyuk = std::max(enBuyuk, e.boyut);
            }
        QCOMPARE(turler, (QSet<QString>{"png", "jpg", "webp", "gif", "pdf", "bin"}));
        QVERIFY(enBuyuk > 8 * 1024 * 1024 && enBuyuk <= kDestekEnBuyukEk);
    }

    // A reply whose answer is lost after the server stored it: the confirmed resend carries the
    // same id, and the ticket holds the reply once.
    void kayipYanitTekKez() {
        Ortam d;
        QVERIFY(d.kur(kDepocu));
        const DestekTalep t = d.ilk(QStringLiteral("acik"));
        QVERIFY(t.id > 0);
        const QString metin = QStringLiteral("Yazıcıyı yeniden kurdum, yine olmadı.");
        const QList<DestekYeniEk> ek{{QStringLiteral("hata.png"), QByteArray("\x89PNG\r\n\x1a\n0000", 12)}};
        d.dusur(QStringLiteral("/destek/%1/mesaj").arg(t.id));
        const YakalananHata h = bekle(hatasi(d.repo->reply(t.id, metin, ek)));
        QVERIFY(h);
        QVERIFY(destekYazmaSonucuBelirsiz(h.ptr));
        QCOMPARE(kullaniciMesajlari(bekle(d.repo->fetchDetail(t.id)), metin), 1);
        bekle(d.repo->reply(t.id, metin, ek));
        const DestekDetay sonra = bekle(d.repo->fetchDetail(t.id));
        QCOMPARE(kullaniciMesajlari(sonra, metin), 1);
        // Another text is another reply.
        bekle(d.repo->reply(t.id, metin + QStringLiteral(" Ek bilgi."), {}));
        QCOMPARE(kullaniciMesajlari(bekle(d.repo->fetchDetail(t.id)), metin + QStringLiteral(" Ek bilgi.")),
                 1);
    }

    // The stand-in's answer may mark the ticket solved, for the desktop card of that state.
    void cozulduYaniti() {
        Ortam d;
        QVERIFY(d.kur(kDepocu));
        const DestekTalep t = d.ilk(QStringLiteral("acik"));
        QVERIFY(t.id > 0);
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                        .yol = d.o.sunucu.adres().toString() + QStringLiteral("/_demo/destek/yanitla"),
                        .govde = Json{{"id", t.id}, {"durum", "cozuldu"}}};
        bekle(d.o.auth->client->gonder(std::move(istek)));
        QCOMPARE(bekle(d.repo->fetchDetail(t.id)).talep.durum, QStringLiteral("cozuldu"));
    }

    void kimlikCakismasi() {
        Ortam d;
        QVERIFY(d.kur(kDepocu));
        const DestekTalep t = d.ilk(QStringLiteral("acik"));
        const QString kimlik = modulIslemIdUret();
        bekle(d.repo->reply(t.id, QStringLiteral("Birinci metin"), {}, kimlik));
        const YakalananHata h =
            bekle(hatasi(d.repo->reply(t.id, QStringLiteral("İkinci metin"), {}, kimlik)));
        const std::optional<DestekHata> e = istisna<DestekHata>(h);
        QVERIFY(e);
        QCOMPARE(e->kod(), std::optional<int>(409));
        QCOMPARE(e->sunucuKodu(), QStringLiteral("istek_kimligi_cakisma"));
    }

    // Closed with a rating, a closed ticket takes no reply; reopened, it does again.
    void kapatVeYenidenAc() {
        Ortam d;
        QVERIFY(d.kur(kDepocu));
        const DestekTalep t = d.ilk(QStringLiteral("yanitlandi"));
        QVERIFY(t.id > 0);
        bekle(d.repo->close(t.id, 5, QStringLiteral("Çok hızlıydı")));
        DestekTalep kapali = bekle(d.repo->fetchDetail(t.id)).talep;
        QCOMPARE(kapali.durum, QStringLiteral("kapali"));
        QCOMPARE(kapali.puan, std::optional<qint64>(5));
        QCOMPARE(kapali.puanYorum, QStringLiteral("Çok hızlıydı"));
        QVERIFY(!kapali.kapanmaTarihi.isEmpty());
        const YakalananHata h = bekle(hatasi(d.repo->reply(t.id, QStringLiteral("Bir şey daha"), {})));
        QCOMPARE(destekHataTuru(h.ptr), DestekHataTuru::dogrulama);
        QVERIFY(!destekYazmaSonucuBelirsiz(h.ptr));
        bekle(d.repo->reopen(t.id, QStringLiteral("Sorun geri geldi")));
        const DestekDetay acik = bekle(d.repo->fetchDetail(t.id));
        QCOMPARE(acik.talep.durum, QStringLiteral("acik"));
        QCOMPARE(kullaniciMesajlari(acik, QStringLiteral("Sorun geri geldi")), 1);
        bekle(d.repo->close(t.id, std::nullopt, QString()));
        QVERIFY(!bekle(d.repo->fetchDetail(t.id)).talep.puan);
    }

    // A close or reopen the server carried out but answered with a 502, with no answer or with a
    // body it cannot read: the ticket's new state stands, and what the user reads says that it was
    // read again — never "try again" under a detail that already shows it closed. A refusal keeps
    // its own text.
    void durumDegisimiBelirsiz_data() {
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<bool>("belirsiz");
        QTest::newRow("502 yazıldıktan sonra") << "502" << true;
        QTest::newRow("yanıt düştü") << "dusur" << true;
        QTest::newRow("okunamayan 200") << "bozuk" << true;
        QTest::newRow("kapalıya yanıt") << "ret" << false;
    }
    void durumDegisimiBelirsiz() {
        QFETCH(QString, ariza);
        QFETCH(bool, belirsiz);
        Ortam d;
        QVERIFY(d.kur(kDepocu));
        const DestekTalep t = d.ilk(QStringLiteral("yanitlandi"));
        QVERIFY(t.id > 0);
        if (ariza == u"ret")
            bekle(d.repo->close(t.id, std::nullopt, QString()));
        demo::DemoAnahtari a;
        a.deger = ariza == u"502" ? 502 : 1;
        a.yolOneki = QStringLiteral("/destek/%1/kapat").arg(t.id);
        a.kalan = 1;
        if (ariza == u"502")
            d.o.sunucu.anahtarlar().yazVeHata = a;
        else if (ariza == u"dusur")
            d.o.sunucu.anahtarlar().yazVeDusur = a;
        else if (ariza == u"bozuk")
            d.o.sunucu.anahtarlar().yazVeBozukGovde = a;
        const YakalananHata h = bekle(hatasi(d.repo->close(t.id, 4, QString())));
        QVERIFY(h.ptr);
        QCOMPARE(bekle(d.repo->fetchDetail(t.id)).talep.durum, QStringLiteral("kapali"));
        const QString metin = destekDurumHatasiMetni(h.ptr);
        QCOMPARE(destekYazmaSonucuBelirsiz(h.ptr), belirsiz);
        QCOMPARE(metin.contains(QStringLiteral("tekrar deneyin"), Qt::CaseInsensitive), false);
        QCOMPARE(metin.contains(QStringLiteral("durumu yenilendi")), belirsiz);
        if (!belirsiz)
            QCOMPARE(metin, destekHataMetni(h.ptr));
    }

    // A new ticket with a file; the team's answer is unread until the opener reads the ticket.
    void yeniTalepVeOkunmamis() {
        Ortam d;
        QVERIFY(d.kur(kDepocu));
        const qint64 id =
            bekle(d.repo->create({.konu = QStringLiteral("Barkod okuyucu"),
                                  .mesaj = QStringLiteral("Okuyucu bazı barkodları okumuyor."),
                                  .kategori = QStringLiteral("teknik"),
                                  .oncelik = QStringLiteral("yuksek"),
                                  .ekler = {{QStringLiteral("barkod.pdf"), QByteArray("%PDF-1.4\n")}}}));
        QVERIFY(id > 0);
        d.destekYanitlasin(id);
        const auto okunmamis = [&] {
            for (const DestekTalep &t : bekle(d.repo->fetchList({})).items)
                if (t.id == id)
                    return t.kullaniciOkunmamis;
            return qint64(-1);
        };
        QCOMPARE(okunmamis(), 1);
        const DestekDetay det = bekle(d.repo->fetchDetail(id));
        QCOMPARE(det.talep.durum, QStringLiteral("yanitlandi"));
        QCOMPARE(det.mesajlar.first().ekler.size(), 1);
        QCOMPARE(okunmamis(), 0);
        // The owner sees it, but reading it marks nothing for the clerk.
        d.destekYanitlasin(id);
        const std::unique_ptr<AuthOrtami> sahip = d.o.tokenli(kSahip);
        DestekRepository sahibinki(*sahip->client);
        QCOMPARE(bekle(sahibinki.fetchDetail(id)).talep.acan, QStringLiteral("Depo Sorumlusu"));
        QCOMPARE(okunmamis(), 1);
    }

    // Ctrl+K finds the user's tickets by subject or number.
    void paletKaynagi() {
        Ortam d;
        QVERIFY(d.kur(kSahip));
        const ModulKaydi kayit = destekKaydi();
        QCOMPARE(kayit.paletKaynaklari.size(), size_t(1));
        const PaletKaynagi &k = kayit.paletKaynaklari.front();
        QCOMPARE(k.grup, QStringLiteral("DESTEK TALEPLERİ"));
        const QList<PaletSatiri> satirlar = bekle(k.ara(*d.o.oturum, QStringLiteral("yazıcı")));
        QVERIFY(!satirlar.isEmpty());
        for (const PaletSatiri &s : satirlar) {
            QVERIFY(s.baslik.contains(QStringLiteral("yazıcı"), Qt::CaseInsensitive));
            QVERIFY(s.altBaslik.startsWith(QStringLiteral("DST-")));
        }
    }

    // The owner's support centre in the shell's narrow and wide room: the window keeps the room
    // (the counters hold no more height than the line they stand in, so nothing is cut at the
    // bottom), the six counters stand whole above the filters and the list has the rest.
    void merkezOdayaSigar_data() { kabukOdalari(); }
    void merkezOdayaSigar() {
        QFETCH(QSize, boyut);
        Ortam s;
        QVERIFY(s.kur(kSahip));
        auto *e = new DestekMerkeziEkrani(*s.o.oturum, {});
        const std::unique_ptr<QWidget> pencere = odadaGoster(e, boyut);
        QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
        QVERIFY(QTest::qWaitFor([&] { return e->liste().sonSayfa() && !e->liste().yukleniyor(); }, 5000));
        QTest::qWait(50);
        QCOMPARE(pencere->size(), boyut);
        const auto *ara = e->findChild<QLineEdit *>(QStringLiteral("destek-ara"));
        QVERIFY(ara && ara->isVisible());
        const int suzgecUstu = ara->mapTo(e, QPoint()).y();
        int sayac = 0;
        for (const QWidget *k : e->findChildren<QWidget *>()) {
            if (!k->objectName().startsWith(u"destek-sayac-"))
                continue;
            ++sayac;
            QVERIFY2(k->isVisible(), qPrintable(k->objectName()));
            const QRect r(k->mapTo(e, QPoint()), k->size());
            QVERIFY2(r.bottom() < suzgecUstu && r.right() < e->width(), qPrintable(k->objectName()));
        }
        QCOMPARE(sayac, 6);
        QVERIFY(e->satirlar()->isVisible());
        const QRect liste(e->satirlar()->mapTo(e, QPoint()), e->satirlar()->size());
        QVERIFY(liste.top() > suzgecUstu);
        QVERIFY2(liste.height() >= 150, qPrintable(QString::number(liste.height())));
    }

    // A file of an unknown type is refused by the server too.
    void yabanciDosyaReddi() {
        Ortam d;
        QVERIFY(d.kur(kDepocu));
        const DestekTalep t = d.ilk(QStringLiteral("acik"));
        const YakalananHata h =
            bekle(hatasi(d.repo->reply(t.id, QString(), {{QStringLiteral("x.pdf"), QByteArray("merhaba")}})));
        QCOMPARE(destekHataTuru(h.ptr), DestekHataTuru::dogrulama);
    }
};

} // namespace tst_destek_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_destek_demo::TstDestekDemo)
#include "tst_destek_demo.moc"
