// The declaration screen's rules without a window: the rights over the user's and the reply's,
// the filter with Turkish case folding and a fixed day, the document check at the 10 MiB edge,
// the title suggestion, the form's messages all at once, the edit body, the payment checks, and
// the names and types a downloaded document is written under.
#include "app/ekranlar/muhasebe/beyanname/bm_belge.h"
#include "app/ekranlar/muhasebe/beyanname/bm_mantik.h"
#include "app/ekranlar/muhasebe/muhasebe_ortak.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;

// Feeds hand-built records, replies and form inputs to the declaration screen's rule functions and
// compares the results exactly. A slot with a _data partner runs once for each row of that table,
// and its QFETCH names and types must match the table's columns. The fixed day kGun and the
// factory liste() are shared and never changed, so the slots can run in any order. The document
// tests at the end also write real files. The metatype declaration lets a whole filter be a table
// column, and it has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(MhSuzgec)

namespace tst_beyanname_mantik {

namespace {

// Stands for today, so the overdue rows do not drift with the clock: a due date of 2026-10-01 is
// past, 2026-10-26 is still ahead.
const QDate kGun(2026, 10, 15);

// A record with a document and the type kdv unless told otherwise, so a caller names just what
// matters to it. Amount, period and booking keep the struct's defaults.
MhBeyanname beyanname(qint64 id, QString baslik, QString durum, QString son, bool dosya = true,
                      QString tur = QStringLiteral("kdv")) {
    MhBeyanname b;
    b.id = id;
    b.baslik = std::move(baslik);
    b.durum = std::move(durum);
    b.sonOdemeTarihi = std::move(son);
    b.dosyaVar = dosya;
    b.tur = std::move(tur);
    return b;
}

// Built afresh on each call. The ids expected in suzgec_data depend on these four records, and
// suzgec() relies on there being four, so a change here has to be carried to both.
QList<MhBeyanname> liste() {
    QList<MhBeyanname> l{
        beyanname(1, QStringLiteral("ışık KDV"), QStringLiteral("bekliyor"), "2026-10-01"),
        beyanname(2, QStringLiteral("İstanbul muhtasar"), QStringLiteral("bekliyor"), "2026-10-26", false,
                  QStringLiteral("muhtasar")),
        beyanname(3, QStringLiteral("Eylül SGK"), QStringLiteral("odendi"), "2026-09-26"),
        beyanname(4, QStringLiteral("İptal edilen"), QStringLiteral("iptal"), "2026-09-01", false)};
    // Puts the searched word in a description, in capitals, while record 1 has it in small letters
    // in the title. One search then has to cover both fields and both cases.
    l[2].aciklama = QStringLiteral("IŞIK Ltd ödemesi");
    return l;
}

// Keeps the list's order, so a comparison of ids checks the order of the records as well as which
// ones passed.
QList<qint64> idler(const QList<MhBeyanname> &l) {
    QList<qint64> s;
    for (const MhBeyanname &b : l)
        s << b.id;
    return s;
}

} // namespace

class TstBeyannameMantik : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (user rights, reply block, accounts) → the six rights → the row actions of each state.
    void haklar_data() {
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<bool>("finans");
        QTest::addColumn<QStringList>("blok"); // "anahtar=0/1"
        QTest::addColumn<int>("hesap");        // -1: none in the reply, else how many
        QTest::addColumn<QString>("beklenen"); // gor duzenle yukle sil isle geriAl
        // With no block the user's own rights decide. Upload and undo still stay off, as 110110
        // shows: those two need a grant from the reply.
        QTest::newRow("sahip, blok yok") << true << true << QStringList{} << -1 << "110110";
        QTest::newRow("düzenle ve yükle")
            << true << true << QStringList{"duzenle=1", "yukle=1"} << 2 << "111110";
        // A refusal in the block outweighs the user's right, and upload, delete and booking fall
        // with editing although yukle=1 is given.
        QTest::newRow("blok düzenlemeyi kapatır")
            << true << true << QStringList{"duzenle=0", "yukle=1"} << 2 << "100000";
        // An empty account list turns booking off, while a reply with no list, as in the first
        // row, leaves it on. The key upload=1 gives the same right here as yukle=1.
        QTest::newRow("boş hesap listesi") << true << true << QStringList{"upload=1"} << 0 << "111100";
        QTest::newRow("finanssız kullanıcı") << true << false << QStringList{"yukle=1"} << 2 << "111100";
        // The block can also add rights: finance.create=1 brings booking to a user without the
        // finance right, and kasa_geri_al=1 brings the undo.
        QTest::newRow("blok hesaba işlemeyi verir")
            << true << false << QStringList{"yukle=1", "finance.create=1", "kasa_geri_al=1"} << 2 << "111111";
        // Refusing deletion takes away that right alone: 110110 becomes 110010.
        QTest::newRow("silme ayrı") << true << true << QStringList{"sil=0"} << -1 << "110010";
        QTest::newRow("yalnız görme") << false << true << QStringList{"yukle=1"} << 2 << "100000";
        // Delete follows an editing right that came from the block, with no sil key given. Booking
        // stays off, since neither the user nor the block grants it.
        QTest::newRow("blok düzenlemeyi verir") << false << false << QStringList{"edit=1"} << -1 << "110100";
    }
    void haklar() {
        QFETCH(bool, duzenle);
        QFETCH(bool, finans);
        QFETCH(QStringList, blok);
        QFETCH(int, hesap);
        QFETCH(QString, beklenen);
        RpYetki y;
        y.muhasebeDuzenle = duzenle;
        y.finansEkle = finans;
        RpIzinler iz;
        // "sil=0" is stored as the key sil with false, which differs from leaving the key out: a
        // missing key falls back on the other rights.
        for (const QString &b : blok)
            iz.degerler.insert(b.section(u'=', 0, 0), b.section(u'=', 1) == u"1");
        // Stays empty for -1, so "no list in the reply" and "a list with no accounts" reach
        // hesapla as different cases.
        std::optional<QList<MhHesap>> hesaplar;
        if (hesap >= 0)
            hesaplar = QList<MhHesap>(hesap, MhHesap{.id = 5, .ad = QStringLiteral("Kasa")});
        const MhBeyannameHaklari h = MhBeyannameHaklari::hesapla(y, iz, hesaplar);
        // Joins the six rights into one text in the column's order, so a failure shows all of them
        // at once.
        QString s;
        for (bool v : {h.gor, h.duzenle, h.buradaYukle, h.sil, h.hesabaIsle, h.isleGeriAl})
            s += v ? u'1' : u'0';
        QCOMPARE(s, beklenen);
    }

    // The row's actions in their order, by state, booking and the trash.
    void satirEylemleri() {
        // Starts without the undo right, which is switched on further down. From here b and h are
        // changed step by step, so each check depends on the assignments above it.
        MhBeyannameHaklari h{.gor = true, .duzenle = true, .sil = true};
        using E = MhSatirEylemi;
        MhBeyanname b = beyanname(1, "a", "bekliyor", "2026-10-01");
        // The parentheses around the expected list keep the preprocessor from taking its commas as
        // further macro arguments.
        QCOMPARE(mhSatirEylemleri(b, h, false), (QList<E>{E::odendi, E::duzenle, E::cope}));
        // In the trash, restoring is the sole action, whatever the state would offer outside it.
        QCOMPARE(mhSatirEylemleri(b, h, true), (QList<E>{E::geriYukle}));
        b.durum = QStringLiteral("odendi");
        QCOMPARE(mhSatirEylemleri(b, h, false), (QList<E>{E::odenmedi, E::duzenle, E::cope}));
        // Booked to an account: undone only with the undo right.
        b.finansHareketId = 9;
        QCOMPARE(mhSatirEylemleri(b, h, false), (QList<E>{E::duzenle, E::cope}));
        h.isleGeriAl = true;
        QCOMPARE(mhSatirEylemleri(b, h, false), (QList<E>{E::odenmedi, E::duzenle, E::cope}));
        // The booking and the undo right are still set from above, yet a cancelled record offers
        // nothing but the trash.
        b.durum = QStringLiteral("iptal");
        QCOMPARE(mhSatirEylemleri(b, h, false), (QList<E>{E::cope}));
        // Seeing alone does not allow restoring from the trash.
        QCOMPARE(mhSatirEylemleri(b, MhBeyannameHaklari{.gor = true}, true), QList<E>{});
    }

    void suzgec_data() {
        QTest::addColumn<MhSuzgec>("s");
        QTest::addColumn<QList<qint64>>("idler");
        // Each row derives its filter from this empty one. The arguments of kopya are the text,
        // the state, the type and the document, with {} for a criterion the row does not use.
        const MhSuzgec bos;
        QTest::newRow("hepsi") << bos << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("IŞIK başlık ve açıklamada")
            << bos.kopya(QStringLiteral("  IŞIK ")) << QList<qint64>{1, 3};
        // The other half of Turkish folding: İ in the title has to meet a plain i in the search.
        QTest::newRow("istanbul") << bos.kopya(QStringLiteral("istanbul")) << QList<qint64>{2};
        // Due on the 1st and still open on the 15th: overdue, not pending.
        QTest::newRow("gecikti") << bos.kopya({}, QStringLiteral("gecikti")) << QList<qint64>{1};
        QTest::newRow("bekliyor") << bos.kopya({}, QStringLiteral("bekliyor")) << QList<qint64>{2};
        QTest::newRow("iptal") << bos.kopya({}, QStringLiteral("iptal")) << QList<qint64>{4};
        QTest::newRow("tür") << bos.kopya({}, {}, QStringLiteral("muhtasar")) << QList<qint64>{2};
        QTest::newRow("dosyasız") << bos.kopya({}, {}, {}, QStringLiteral("yok")) << QList<qint64>{2, 4};
        // Criteria narrow each other: record 4 is also of type kdv but has no document, so 1 and 3
        // are left.
        QTest::newRow("dosyalı ve KDV")
            << bos.kopya({}, {}, QStringLiteral("kdv"), QStringLiteral("var")) << QList<qint64>{1, 3};
    }
    void suzgec() {
        QFETCH(MhSuzgec, s);
        QFETCH(QList<qint64>, idler);
        // The fetched column idler hides the helper of the same name, hence the qualified call.
        QCOMPARE(tst_beyanname_mantik::idler(s.uygula(liste(), kGun)), idler);
        // Ties "the filter is empty" to "all four records passed". This holds while each non-empty
        // filter in the table drops at least one record; a new row that matches all four would
        // fail here.
        QCOMPARE(s.bos(), idler.size() == 4);
    }

    void rotaDurumu() {
        QCOMPARE(MhSuzgec::rotaDurumu(QStringLiteral("gecikti")), QStringLiteral("gecikti"));
        // An unknown state from the route falls back to tumu, as a missing one does.
        QCOMPARE(MhSuzgec::rotaDurumu(QStringLiteral("xyz")), QStringLiteral("tumu"));
        QCOMPARE(MhSuzgec::rotaDurumu(QString()), QStringLiteral("tumu"));
    }

    void etiketHaritasi() {
        const MhEtiketler h = mhEtiketHaritasi({{"kdv", "Katma Değer"}, {"damga_vergisi", "Damga Vergisi"}});
        // Two labels go in but the list grows by one: kdv takes the new label in its existing
        // entry, and the unknown damga_vergisi is added at the end.
        QCOMPARE(h.size(), mhTurAdlari().size() + 1);
        QCOMPARE(h.first(), (std::pair<QString, QString>{"kdv", "Katma Değer"}));
        QCOMPARE(h.last().first, QStringLiteral("damga_vergisi"));
    }

    void dosyaDenetimi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<QString>("mesaj");
        const QString tur = QStringLiteral("Yalnız PDF, JPG, PNG ya da WEBP yüklenebilir.");
        // The limit itself is still accepted, and the extension is matched without regard to case.
        QTest::newRow("büyük harf, tam 10 MiB") << "beyanname.PDF" << kMhDosyaSiniri << QString();
        QTest::newRow("bir bayt fazla")
            << "beyanname.pdf" << kMhDosyaSiniri + 1 << QStringLiteral("Dosya 10 MB sınırını aşıyor.");
        // The size is spelt qint64(10) because a cell must have exactly its column's type; a plain
        // int would stop the test.
        QTest::newRow("metin") << "notlar.txt" << qint64(10) << tur;
        QTest::newRow("noktasız") << "beyanname" << qint64(10) << tur;
        QTest::newRow("boş") << "a.pdf" << qint64(0) << QStringLiteral("Dosya boş.");
        // Only the last extension counts, so the "tar" before it does no harm.
        QTest::newRow("webp") << "x.tar.webp" << qint64(1) << QString();
    }
    void dosyaDenetimi() {
        QFETCH(QString, ad);
        QFETCH(qint64, boyut);
        QFETCH(QString, mesaj);
        QCOMPARE(mhDosyaDenetle(ad, boyut), mesaj);
    }

    void baslikOnerisi_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("ay"); // 0: none
        QTest::addColumn<int>("yil");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("eylül kdv") << "kdv" << 9 << 2026 << "Eylül 2026 KDV Beyannamesi";
        QTest::newRow("yıllık") << "kdv" << 0 << 2026 << "2026 KDV Beyannamesi";
        QTest::newRow("genel, dönemsiz") << "generic" << 0 << 0 << "Beyanname";
        // Without a type there is no suggestion, even though a period is given.
        QTest::newRow("türsüz") << "" << 9 << 2026 << "";
    }
    void baslikOnerisi() {
        QFETCH(QString, tur);
        QFETCH(int, ay);
        QFETCH(int, yil);
        QFETCH(QString, baslik);
        const auto ya = [](int v) {
            return v ? std::optional<int>(v) : std::nullopt;
        };
        QCOMPARE(mhBaslikOnerisi(tur.isEmpty() ? std::nullopt : std::optional<QString>(tur), ya(ay), ya(yil),
                                 mhTurAdlari()),
                 baslik);
    }

    // In January the default period is December of the year before.
    void varsayilanDonem() {
        QCOMPARE(mhVarsayilanAy(QDate(2027, 1, 15)), 12);
        QCOMPARE(mhVarsayilanYil(QDate(2027, 1, 15)), 2026);
        // The first day of a month already points to the month before: 1 October gives 9.
        QCOMPARE(mhVarsayilanAy(QDate(2026, 10, 1)), 9);
        QCOMPARE(mhVarsayilanYil(QDate(2026, 10, 1)), 2026);
    }

    void formMesajlari() {
        // Only a month and an unreadable amount are filled in, so every other required field is
        // missing at once.
        MhFormGirdisi g;
        g.ay = 3;
        g.tutar = QStringLiteral("1,2,3");
        const MhEtiketler h = mhFormDenetle(g, true, false, {});
        QStringList alanlar;
        for (const auto &p : h)
            alanlar << p.first;
        // The order is part of the check, since the messages come back as a list. A month without
        // a year is reported under donem_yil.
        QCOMPARE(alanlar, (QStringList{"dosya", "tur", "baslik", "son_odeme_tarihi", "tutar", "donem_yil"}));
        QCOMPARE(h.first().second, QStringLiteral("Beyanname dosyasını seçin."));
        // The drop area's own message stays.
        QCOMPARE(mhFormDenetle(g, true, false, QStringLiteral("Dosya boş.")).first().second,
                 QStringLiteral("Dosya boş."));
        // Replaces the whole input, so the lone month from above is gone too. With the first flag
        // false in the next call, no document is asked for.
        g = {.baslik = "x",
             .sonOdeme = kGun,
             .tur = QStringLiteral("kdv"),
             .tutar = QStringLiteral("1.250,50")};
        QVERIFY(mhFormDenetle(g, false, false, {}).isEmpty());
        g.tutar = QStringLiteral("-5");
        // Minus five is refused, and the amount is the one field complained about.
        QCOMPARE(mhFormDenetle(g, false, false, {}).size(), 1);
    }

    void duzenlemeGovdesi_data() {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QByteArray>("govde");
        // No field is named, so the form equals the record and the body is empty. The record's due
        // date carries a time of day, which must not count as a change.
        QTest::newRow("değişiklik yok") << ""
                                        << "" << QByteArray("{}");
        QTest::newRow("başlık kırpılır") << "baslik"
                                         << " Yeni " << QByteArray(R"({"baslik":"Yeni"})");
        // The title is trimmed before it is compared, so added spaces alone send nothing.
        QTest::newRow("aynı başlık boşlukla") << "baslik"
                                              << " Eski " << QByteArray("{}");
        QTest::newRow("tür") << "tur"
                             << "sgk" << QByteArray(R"({"tur":"sgk"})");
        QTest::newRow("tarih") << "son"
                               << "2026-11-26" << QByteArray(R"({"son_odeme_tarihi":"2026-11-26"})");
        // A cleared field goes out as null, whereas an unchanged one is left out of the body.
        QTest::newRow("tutar boşaldı") << "tutar"
                                       << "" << QByteArray(R"({"tutar":null})");
        // A third decimal does not read: the amount is no longer there.
        QTest::newRow("üçüncü ondalık") << "tutar"
                                        << "100,003" << QByteArray(R"({"tutar":null})");
        // The dot groups thousands, so this is one thousand and not one.
        QTest::newRow("binlik noktası") << "tutar"
                                        << "1.000" << QByteArray(R"({"tutar":1000.0})");
        QTest::newRow("tolerans dışında") << "tutar"
                                          << "100,01" << QByteArray(R"({"tutar":100.01})");
        // The period travels as a pair: with the month removed, the unchanged year is sent along
        // with it.
        QTest::newRow("yalnız ay silindi") << "ay"
                                           << "" << QByteArray(R"({"donem_yil":2026,"donem_ay":null})");
        QTest::newRow("açıklama") << "aciklama"
                                  << "not" << QByteArray(R"({"aciklama":"not"})");
    }
    void duzenlemeGovdesi() {
        QFETCH(QString, alan);
        QFETCH(QString, deger);
        QFETCH(QByteArray, govde);
        MhBeyanname k =
            beyanname(7, QStringLiteral("Eski"), QStringLiteral("bekliyor"), "2026-10-26T00:00:00");
        k.tutar = 100;
        k.donemYil = 2026;
        k.donemAy = 9;
        // Filled to match the record above, so whatever ends up in the body comes from the one
        // field changed below.
        MhFormGirdisi g{.aciklama = {},
                        .baslik = k.baslik,
                        .ay = 9,
                        .yil = 2026,
                        .sonOdeme = QDate(2026, 10, 26),
                        .tur = k.tur,
                        .tutar = QStringLiteral("100")};
        if (alan == u"baslik")
            g.baslik = deger;
        else if (alan == u"tur")
            g.tur = deger;
        else if (alan == u"son")
            g.sonOdeme = QDate::fromString(deger, Qt::ISODate);
        else if (alan == u"tutar")
            g.tutar = deger;
        else if (alan == u"ay")
            g.ay.reset();
        else if (alan == u"aciklama")
            g.aciklama = deger;
        // Compares the JSON as text, so the order of the keys and the form of numbers, such as
        // 1000.0, count as well.
        QCOMPARE(QByteArray::fromStdString(mhDuzenlemeGovdesi(k, g).dump()), govde);
    }

    void odemeDenetimi_data() {
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<bool>("isle");
        QTest::addColumn<qint64>("hesap"); // 0: none selected
        QTest::addColumn<QString>("hata");
        // An amount is demanded only when the payment is booked to an account.
        QTest::newRow("işlemeden, boş tutar") << "" << false << qint64(0) << "";
        QTest::newRow("işleyerek, boş tutar")
            << "" << true << qint64(2) << "Hesaba işlemek için tutar girin.";
        QTest::newRow("hesap seçilmedi")
            << "10" << true << qint64(0) << "Ödemenin çıkacağı kasa/banka hesabını seçin.";
        // Accounts 1 and 2 exist; 9 is treated as if nothing had been chosen.
        QTest::newRow("listede olmayan hesap")
            << "10" << true << qint64(9) << "Ödemenin çıkacağı kasa/banka hesabını seçin.";
        QTest::newRow("okunamayan") << "1,2,3" << true << qint64(2)
                                    << "“1,2,3” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50).";
        QTest::newRow("tamam") << "1.250,50" << true << qint64(2) << "";
    }
    void odemeDenetimi() {
        QFETCH(QString, tutar);
        QFETCH(bool, isle);
        QFETCH(qint64, hesap);
        QFETCH(QString, hata);
        const QList<MhHesap> hesaplar{{.id = 1, .ad = "Kasa"}, {.id = 2, .ad = "Banka"}};
        const MhOdemeDenetimi d =
            mhOdemeDenetle(tutar, isle, hesap ? std::optional<qint64>(hesap) : std::nullopt, hesaplar);
        QCOMPARE(d.hata, hata);
        // The one row with an amount and no error enters 1.250,50, so the value is fixed here.
        // Another valid amount in the table would need an expected column of its own.
        if (hata.isEmpty() && !tutar.isEmpty())
            QCOMPARE(d.tutar, 1250.5);
    }

    void varsayilanHesap() {
        QCOMPARE(mhVarsayilanHesap({}), std::nullopt);
        // The marked account wins over the first; with no mark, as in the next check, the first is
        // taken.
        QCOMPARE(mhVarsayilanHesap({{.id = 1}, {.id = 2, .varsayilan = true}}), std::optional<qint64>(2));
        QCOMPARE(mhVarsayilanHesap({{.id = 1}, {.id = 2}}), std::optional<qint64>(1));
    }

    // (server name, content type) → the name written and whether it is opened or only saved.
    void belgeAdi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("pdf") << "Geçici Vergi.pdf"
                             << "application/pdf"
                             << "Geçici Vergi.pdf" << true;
        // Without a server name, the name is built from the record's id, 12, and the extension of
        // the content type. What follows the semicolon in the type is ignored.
        QTest::newRow("adsız png") << ""
                                   << "image/png; name=x"
                                   << "beyanname-12.png" << true;
        // An extension of the same kind is replaced, giving fis.jpg rather than fis.jpeg.jpg.
        QTest::newRow("jpeg adı jpg türü") << "fis.jpeg"
                                           << "image/jpeg"
                                           << "fis.jpg" << true;
        // An extension that does not fit the type stays, and the type's own is added behind it, so
        // the file ends in .pdf and not in .sh.
        QTest::newRow("betik adı pdf türü") << "tahakkuk_fisi.sh"
                                            << "application/pdf"
                                            << "tahakkuk_fisi.sh.pdf" << true;
        // A type outside the known ones keeps its name but is not opened; the user is asked where
        // to save it.
        QTest::newRow("masaüstü dosyası") << "x.desktop"
                                          << "application/x-desktop"
                                          << "x.desktop" << false;
        QTest::newRow("bilinmeyen tür") << ""
                                        << "application/octet-stream"
                                        << "beyanname-12" << false;
    }
    void belgeAdi() {
        QFETCH(QString, ad);
        QFETCH(QString, tur);
        QFETCH(QString, yazilan);
        QFETCH(bool, acilir);
        QCOMPARE(mhIndirilenAd(ad, 12, mhUzanti(tur)), yazilan);
        QTemporaryDir kayit;
        QString sorulan;
        // The callback plays the save dialog: it notes the suggested name and answers with a path
        // in the temporary folder. If sorulan stays empty, the dialog was never asked for.
        const MhBelgeSonucu s =
            mhBelgeYaz({.baytlar = "%PDF-1", .dosyaAdi = ad, .icerikTuru = tur}, 12, [&](const QString &o) {
                sorulan = o;
                return kayit.filePath(o);
            });
        QVERIFY2(s.hata.isEmpty(), qPrintable(s.hata));
        QCOMPARE(s.acilacak, acilir);
        // Opening and saving exclude each other: an opened document is written without a question,
        // a saved one only after the dialog.
        QCOMPARE(s.kaydedildi, !acilir);
        QCOMPARE(QFileInfo(s.yol).fileName(), yazilan);
        QCOMPARE(sorulan.isEmpty(), acilir);
        if (acilir) {
            // A document written for opening is the user's own: its owner can read it, and neither
            // the group nor others can read or write it.
            const QFile::Permissions p = QFile::permissions(s.yol);
            QVERIFY(p & QFile::ReadOwner);
            QVERIFY(!(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
        }
    }

    // A link planted at the name is replaced, never followed.
    void belgeBaglantisi() {
        QTemporaryDir hedefKlasor;
        const QString hedef = hedefKlasor.filePath(QStringLiteral("kurban"));
        QFile f(hedef);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ilk");
        f.close();
        // Written once to learn the path chosen for this id and name. The dialog callback can be
        // left empty because a PDF is opened without asking.
        const MhBelgeSonucu ilk =
            mhBelgeYaz({.baytlar = "a", .dosyaAdi = "tuzak.pdf", .icerikTuru = "application/pdf"}, 1, {});
        QVERIFY(!ilk.yol.isEmpty());
        // The name has to be free first, since QFile::link does not replace an existing file.
        QFile::remove(ilk.yol);
        QVERIFY(QFile::link(hedef, ilk.yol));
        const MhBelgeSonucu s = mhBelgeYaz(
            {.baytlar = "%PDF yeni", .dosyaAdi = "tuzak.pdf", .icerikTuru = "application/pdf"}, 1, {});
        // The second write must land on the same path; otherwise it would not meet the link, and
        // the checks below would prove nothing.
        QCOMPARE(s.yol, ilk.yol);
        QVERIFY(!QFileInfo(s.yol).isSymLink());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Had the write gone through the link, the target would now hold the new bytes instead of
        // "ilk".
        QCOMPARE(f.readAll(), QByteArray("ilk"));
    }

    // Cancelling the save dialog writes nothing.
    void kayitVazgecildi() {
        // HTML is not opened, so the dialog is asked, and its empty answer means the user
        // cancelled.
        const MhBelgeSonucu s = mhBelgeYaz({.baytlar = "x", .icerikTuru = "text/html"}, 3,
                                           [](const QString &) { return QString(); });
        QVERIFY(s.vazgecildi && s.yol.isEmpty() && !s.acilacak);
    }
};

} // namespace tst_beyanname_mantik

#include "tests/destek/test_kaydi.h"
// No slot creates a widget, so a main without a GUI is enough. The moc include comes after the
// class because Q_OBJECT is used in a .cpp file and the generated code needs the full class
// definition.
QTEST_GUILESS_MAIN(tst_beyanname_mantik::TstBeyannameMantik)
#include "tst_beyanname_mantik.moc"
