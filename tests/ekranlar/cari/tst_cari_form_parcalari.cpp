#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/cari/cari_form_govdesi.h"
#include "app/ekranlar/cari/cari_form_parcalari.h"
#include "app/ekranlar/cari/cari_resim_alani.h"
#include "app/kit/dpx_dugme.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"
#include "tests/destek/betikli_sunucu.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_form_parcalari {

namespace {

QByteArray pngBaytlari(QSize boyut = {40, 30}) {
    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(QColor(0x25, 0x63, 0xEB));
    QByteArray bayt;
    QBuffer b(&bayt);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "PNG");
    return bayt;
}

} // namespace

} // namespace tst_cari_form_parcalari

Q_DECLARE_METATYPE(QList<SiniflandirmaSatiri>)

namespace tst_cari_form_parcalari {

class TstCariFormParcalari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void suzgecler_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("once");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("yapistir");
        QTest::addColumn<QString>("sonra");
        QTest::newRow("vergi: harf düşer") << "vergi"
                                           << ""
                                           << "12a34" << false << "1234";
        QTest::newRow("vergi: 12 hane yapıştırılır, 11 kalır") << "vergi"
                                                               << ""
                                                               << "123456789012" << true << "12345678901";
        QTest::newRow("vergi: boşluk ve tire düşer") << "vergi"
                                                     << ""
                                                     << "123 456-7890" << true << "1234567890";
        QTest::newRow("iban: ş ve tire düşer") << "iban"
                                               << "TR12"
                                               << "ş-3" << false << "TR123";
        const QString otuzUc = QStringLiteral("TR1234567890123456789012345678901");
        QTest::newRow("iban: 35. karakter düşer")
            << "iban" << otuzUc << "23" << false << otuzUc + QStringLiteral("2");
        QTest::newRow("iban: boşluklar sayılmaz") << "iban"
                                                  << ""
                                                  << "TR12 3456 7890 1234 5678 9012 3456 7890 12" << true
                                                  << "TR12 3456 7890 1234 5678 9012 3456 7890 12";
        QTest::newRow("sayı: harf düşer, eksi nokta virgül kalır") << "sayi"
                                                                   << ""
                                                                   << "-1.2a34,5x" << false << "-1.234,5";
    }
    // What the user types or pastes passes the field's filter as it goes in.
    void suzgecler() {
        QFETCH(QString, tur);
        QFETCH(QString, once);
        QFETCH(QString, yazilan);
        QFETCH(bool, yapistir);
        QFETCH(QString, sonra);
        CariMetinKutusu::Ayar a;
        if (tur == u"vergi")
            a.suzgec = new CariVergiNoSuzgeci;
        else if (tur == u"iban")
            a.suzgec = new CariIbanSuzgeci;
        else
            a.sayi = true;
        CariMetinKutusu kutu(a);
        QSignalSpy duzenleme(&kutu, &CariMetinKutusu::duzenlendi);
        kutu.metinAyarla(once);
        QLineEdit *e = kutu.satirEditoru();
        e->setCursorPosition(int(once.size()));
        if (yapistir) {
            e->insert(yazilan);
        } else {
            // One key press per character, Turkish letters included.
            for (const QChar c : yazilan)
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCOMPARE(kutu.metin(), sonra);
        QVERIFY(!duzenleme.isEmpty());
    }

    // A stored value is shown as it is, even one the filter would not let in.
    void kayitliDegerSuzulmez() {
        CariMetinKutusu::Ayar a;
        a.suzgec = new CariIbanSuzgeci;
        CariMetinKutusu kutu(a);
        QSignalSpy duzenleme(&kutu, &CariMetinKutusu::duzenlendi);
        const QString uzun = QStringLiteral("MT84 MALT 0110 0001 2345 MTLC AST0 01S ABCD");
        kutu.metinAyarla(uzun);
        QCOMPARE(kutu.metin(), uzun);
        QVERIFY(duzenleme.isEmpty());
    }

    void satirDuzeni_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("enAz");
        QTest::addColumn<int>("oge");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<int>("sutunGenisligi");
        QTest::newRow("900 px, üç öğe") << 900 << 260 << 3 << 3 << 292;
        QTest::newRow("500 px, üç öğe") << 500 << 260 << 3 << 1 << 500;
        QTest::newRow("600 px, iki öğe") << 600 << 260 << 2 << 2 << 294;
        QTest::newRow("geniş, öğeden fazla sütun olmaz") << 2000 << 200 << 2 << 2 << 994;
        QTest::newRow("dar, en az bir sütun") << 100 << 260 << 4 << 1 << 100;
    }
    void satirDuzeni() {
        QFETCH(int, genislik);
        QFETCH(int, enAz);
        QFETCH(int, oge);
        QFETCH(int, sutun);
        QFETCH(int, sutunGenisligi);
        QCOMPARE(CariSatirDuzeni::sutunSayisi(genislik, enAz, oge), sutun);
        QCOMPARE(CariSatirDuzeni::sutunGenisligi(genislik, sutun), sutunGenisligi);

        // Laid out for real: every element gets a column's width.
        QList<QWidget *> ogeler;
        for (int i = 0; i < oge; ++i)
            ogeler.append(new QWidget);
        std::unique_ptr<QWidget> satir(cariSatir(ogeler, enAz));
        satir->resize(genislik, 400);
        satir->layout()->setGeometry(QRect(0, 0, genislik, 400));
        for (QWidget *w : ogeler)
            QCOMPARE(w->width(), sutunGenisligi);
    }

    void onizlemeAdresi_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("uygun");
        QTest::newRow("https, genel ad") << "https://cdn.ornekfirma.com.tr/logo.png" << true;
        QTest::newRow("https, genel IPv4") << "https://93.184.216.34/logo.png" << true;
        QTest::newRow("http") << "http://cdn.ornekfirma.com.tr/logo.png" << false;
        QTest::newRow("10/8") << "https://10.0.0.1/logo.png" << false;
        QTest::newRow("172.16/12") << "https://172.20.1.1/logo.png" << false;
        QTest::newRow("192.168/16") << "https://192.168.1.10/logo.png" << false;
        QTest::newRow("loopback") << "https://127.0.0.1/logo.png" << false;
        QTest::newRow("link-local") << "https://169.254.169.254/latest/meta-data" << false;
        QTest::newRow("carrier NAT") << "https://100.64.0.1/logo.png" << false;
        QTest::newRow("0.0.0.0") << "https://0.0.0.0/logo.png" << false;
        QTest::newRow("IPv6 loopback") << "https://[::1]/logo.png" << false;
        QTest::newRow("IPv6 link-local") << "https://[fe80::1]/logo.png" << false;
        QTest::newRow("IPv6 unique-local") << "https://[fd00::1]/logo.png" << false;
        QTest::newRow("IPv4-mapped private") << "https://[::ffff:10.0.0.1]/logo.png" << false;
        QTest::newRow("localhost") << "https://localhost/logo.png" << false;
        QTest::newRow("tek etiketli ad") << "https://intranet/logo.png" << false;
        QTest::newRow(".local") << "https://yazici.local/logo.png" << false;
        QTest::newRow("kullanıcı bilgili")
            << "https://kullanici:parola@cdn.ornekfirma.com.tr/logo.png" << false;
        QTest::newRow("ftp") << "ftp://cdn.ornekfirma.com.tr/logo.png" << false;
        QTest::newRow("kısaltılmış IPv4 (127.1)") << "https://127.1/logo.png" << false;
    }
    void onizlemeAdresi() {
        QFETCH(QString, adres);
        QFETCH(bool, uygun);
        QCOMPARE(cariOnizlemeAdresiUygun(QUrl(adres)), uygun);
    }

    void onizleme_data() {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<int>("durum");
        const QString png = QString::fromLatin1(pngBaytlari().toBase64());
        QTest::newRow("data: PNG") << QStringLiteral("data:image/png;base64,") + png
                                   << int(CariResimKutusu::Durum::resim);
        QTest::newRow("data: virgülsüz")
            << QStringLiteral("data:image/png;base64") << int(CariResimKutusu::Durum::yok);
        QTest::newRow("data: bozuk Base64")
            << QStringLiteral("data:image/png;base64,@@@!") << int(CariResimKutusu::Durum::yok);
        QTest::newRow("data: resim olmayan bayt") << QStringLiteral("data:image/png;base64,") +
                                                         QString::fromLatin1(QByteArray("merhaba").toBase64())
                                                  << int(CariResimKutusu::Durum::bozuk);
        QTest::newRow("başka şema") << QStringLiteral("ftp://ornek.com/a.png")
                                    << int(CariResimKutusu::Durum::yok);
        QTest::newRow("boş") << QString() << int(CariResimKutusu::Durum::yok);
    }
    // What the box shows for a value that needs no network.
    void onizleme() {
        QFETCH(QString, deger);
        QFETCH(int, durum);
        TokensizIstemci istemci;
        CariResimKutusu kutu(&istemci);
        kutu.degerAyarla(deger);
        QTRY_VERIFY(kutu.durum() != CariResimKutusu::Durum::yukleniyor);
        QCOMPARE(int(kutu.durum()), durum);
        if (kutu.durum() == CariResimKutusu::Durum::resim)
            QVERIFY(!kutu.resim().isNull());
        QCOMPARE(istemci.suren(), 0);
    }

    void uzakOnizlemeIstenmez_data() {
        QTest::addColumn<bool>("yerel");
        QTest::addColumn<QString>("adres");
        QTest::newRow("http, bu sunucu") << true << QString();
        QTest::newRow("https, özel ağ") << false << QStringLiteral("https://10.0.0.1/logo.png");
        QTest::newRow("https, loopback") << false << QStringLiteral("https://127.0.0.1:1/logo.png");
    }
    // Addresses a colleague typed that lead into this computer or the company's network, or go in
    // the clear: nothing is requested and the box shows the small picture icon.
    void uzakOnizlemeIstenmez() {
        QFETCH(bool, yerel);
        QFETCH(QString, adres);
        BetikliSunucu sunucu;
        QVERIFY(sunucu.dinliyor());
        sunucu.yanitla("GET", QStringLiteral("/logo.png"), 200, pngBaytlari());
        if (yerel)
            adres = sunucu.url(QStringLiteral("/logo.png")).toString();
        TokensizIstemci istemci;
        CariResimKutusu kutu(&istemci);
        kutu.degerAyarla(adres);
        QCOMPARE(kutu.durum(), CariResimKutusu::Durum::yukleniyor);
        QTRY_COMPARE_WITH_TIMEOUT(kutu.durum(), CariResimKutusu::Durum::bozuk, 3000);
        QTest::qWait(200);
        QCOMPARE(sunucu.istekSayisi(), 0);
        QCOMPARE(istemci.suren(), 0);
    }

    // An image claiming more pixels than the limit is not decoded.
    void buyukResimCozulmez() {
        QVERIFY(!cariOnizlemeCoz(pngBaytlari({64, 48}), {150, 120}).isNull());
        QVERIFY(cariOnizlemeCoz(pngBaytlari({6000, 4500}), {150, 120}).isNull());
        // A large one within the limit comes back scaled down near the box.
        const QImage orta = cariOnizlemeCoz(pngBaytlari({3000, 2000}), {150, 120});
        QVERIFY(!orta.isNull());
        QVERIFY(orta.width() <= 600);
    }

    void kendiniDislama_data() {
        QTest::addColumn<bool>("oturumVar");
        QTest::addColumn<bool>("sahip");
        QTest::addColumn<bool>("ustYonetici");
        QTest::addColumn<QList<qint64>>("secili");
        QTest::addColumn<bool>("uyari");
        const QList<qint64> arkadas{8};
        const QList<qint64> kendisi{7, 8};
        QTest::newRow("personel, yalnız arkadaş") << true << false << false << arkadas << true;
        QTest::newRow("personel, kendisi de") << true << false << false << kendisi << false;
        QTest::newRow("personel, kimse seçili değil") << true << false << false << QList<qint64>{} << false;
        QTest::newRow("firma sahibi, yalnız arkadaş") << true << true << false << arkadas << false;
        QTest::newRow("üst yönetici, yalnız arkadaş") << true << false << true << arkadas << false;
        QTest::newRow("oturum yok") << false << false << false << arkadas << false;
    }
    void kendiniDislama() {
        QFETCH(bool, oturumVar);
        QFETCH(bool, sahip);
        QFETCH(bool, ustYonetici);
        QFETCH(QList<qint64>, secili);
        QFETCH(bool, uyari);
        MobileUser u;
        u.id = 7;
        u.isOwner = sahip;
        u.isSuperAdmin = ustYonetici;
        QCOMPARE(CariFormGovdesi::kendiniDislamaUyarisi(oturumVar ? &u : nullptr,
                                                        QSet<qint64>(secili.cbegin(), secili.cend())),
                 uyari);
    }

    void cerceveler_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("tekrar");
        QTest::newRow("düzenleme yetkisi yok")
            << 0 << QStringLiteral("Cari düzenleme yetkiniz yok.") << false;
        QTest::newRow("ekleme yetkisi yok") << 1 << QStringLiteral("Yeni cari ekleme yetkiniz yok.") << false;
        QTest::newRow("yüklenemedi") << 2 << QStringLiteral("Cari bulunamadı.") << true;
    }
    // The frames before the fields: the access message without a retry, a failed load with one.
    void cerceveler() {
        QFETCH(int, tur);
        QFETCH(QString, metin);
        QFETCH(bool, tekrar);
        int tekrarSayisi = 0;
        std::unique_ptr<QWidget> c(
            tur < 2 ? cariFormYetkiCercevesi(tur == 1, [] {})
                    : cariFormCercevesi(
                          QStringLiteral("Cariyi Düzenle"), QStringLiteral("Cari açılamadı"),
                          std::optional<QString>(metin), [&tekrarSayisi] { ++tekrarSayisi; }, [] {}));
        auto *yazi = c->findChild<QLabel *>(QStringLiteral("dpx-durum-metni"));
        QVERIFY(yazi);
        QCOMPARE(yazi->text(), metin);
        DpxDugme *dugme = nullptr;
        for (DpxDugme *d : c->findChildren<DpxDugme *>())
            if (d->etiket() == QStringLiteral("Tekrar dene"))
                dugme = d;
        QCOMPARE(dugme != nullptr, tekrar);
        if (dugme) {
            dugme->click();
            QCOMPARE(tekrarSayisi, 1);
        }
    }

    void siniflandirmaOgeleri_data() {
        QTest::addColumn<QList<SiniflandirmaSatiri>>("liste");
        QTest::addColumn<qint64>("secili");
        QTest::addColumn<QString>("kayitliAd");
        QTest::addColumn<QStringList>("etiketler");
        SiniflandirmaSatiri toptan;
        toptan.id = 2;
        toptan.baslik = QStringLiteral("Toptan");
        toptan.genel = true;
        SiniflandirmaSatiri vip;
        vip.id = 5;
        vip.baslik = QStringLiteral("VIP");
        QTest::newRow("boş liste") << QList<SiniflandirmaSatiri>{} << qint64(0) << QString()
                                   << QStringList{QStringLiteral("— Henüz kayıt yok —")};
        QTest::newRow("genel satır") << QList<SiniflandirmaSatiri>{toptan, vip} << qint64(5) << QString()
                                     << QStringList{QStringLiteral("— Seçiniz —"),
                                                    QStringLiteral("Toptan (genel)"), QStringLiteral("VIP")};
        QTest::newRow("listede olmayan kayıtlı, adıyla")
            << QList<SiniflandirmaSatiri>{vip} << qint64(12) << QStringLiteral("Ege Bölgesi")
            << QStringList{QStringLiteral("— Seçiniz —"), QStringLiteral("VIP"),
                           QStringLiteral("Ege Bölgesi")};
        QTest::newRow("listede olmayan kayıtlı, adsız")
            << QList<SiniflandirmaSatiri>{} << qint64(12) << QString()
            << QStringList{QStringLiteral("— Henüz kayıt yok —"), QStringLiteral("Sınıflandırma #12")};
    }
    void siniflandirmaOgeleri() {
        QFETCH(QList<SiniflandirmaSatiri>, liste);
        QFETCH(qint64, secili);
        QFETCH(QString, kayitliAd);
        QFETCH(QStringList, etiketler);
        const std::optional<CariRef> kayitli =
            secili > 0 ? std::optional<CariRef>(CariRef{secili, kayitliAd}) : std::nullopt;
        QStringList sonuc;
        const auto ogeler = CariFormGovdesi::siniflandirmaOgeleri(liste, secili, kayitli);
        for (const auto &o : ogeler)
            sonuc.append(o.second);
        QCOMPARE(sonuc, etiketler);
        QCOMPARE(ogeler.first().first, qint64(0));
        if (secili > 0)
            QVERIFY(std::any_of(ogeler.cbegin(), ogeler.cend(),
                                [secili](const auto &o) { return o.first == secili; }));
    }
};

} // namespace tst_cari_form_parcalari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cari_form_parcalari::TstCariFormParcalari)
#include "tst_cari_form_parcalari.moc"
