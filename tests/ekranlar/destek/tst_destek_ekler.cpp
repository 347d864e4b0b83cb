/*
 * Tests how chosen files become support attachments, from recognising a type to the temporary
 * copies. The first cases write real files, pass their paths to destekDosyalariOku with the room
 * left and the attachments already held, and give the raw result to destekEkleriEkle, which
 * returns the new list and the refusals. Later cases check names and save paths without touching
 * the disk, then the private temporary folder: its permissions, its links and its clean-up. Slots
 * ending in _data feed rows to the slot of the same name.
 */
#include "app/ekranlar/destek/ek/destek_dosya.h"
#include "app/ekranlar/destek/ek/destek_ek_secimi.h"
#include "app/ekranlar/destek/veri/destek_kayitlari.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace tarvix;

// QTest stores a column by its metatype, so the optional needs one before it can be a column. The
// macro specialises a Qt template and has to stand at global scope, outside the test's namespace.
Q_DECLARE_METATYPE(std::optional<tarvix::DestekEkTuru>)

namespace tst_destek_ekler {

namespace {

// The lengths are given because a QByteArray built from a bare literal stops at the first zero
// byte; this one would end after 8 of its 16 bytes. Changing a literal means counting its length
// again.
const QByteArray kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const QByteArray kJpeg("\xff\xd8\xff\xe0\0\x10JFIF", 10);
const QByteArray kGif("GIF89a\x01\0\x01\0", 10);
const QByteArray kWebp("RIFF\x24\0\0\0WEBPVP8 ", 16);
// Shares its first eight bytes with kWebp and differs only after them, so a check that stops at
// RIFF would take it for a picture.
const QByteArray kWav("RIFF\x24\0\0\0WAVEfmt ", 16);
const QByteArray kPdf("%PDF-1.7\n%\xe2\xe3", 12);

// Files written into a folder of the test's own.
struct Klasor {
    QTemporaryDir dizin;
    // A failed write ends the whole run through qFatal, because QVERIFY returns without a value
    // and cannot be used here. The local QFile closes on return, so the content is written before
    // the caller uses the path.
    QString yaz(const QString &ad, const QByteArray &icerik) const {
        const QString yol = dizin.filePath(ad);
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size())
            qFatal("test dosyası yazılamadı");
        return yol;
    }
    QList<DestekSecilenDosya> dosyalar(const QStringList &adlar) const {
        QList<DestekSecilenDosya> s;
        for (const QString &a : adlar)
            s.append({dizin.filePath(a)});
        return s;
    }
};

// Cuts or pads the sample to boyut bytes: 20 gives the 16 bytes of kPng and four x. Below 16 the
// sample itself would be cut.
DestekEkAdayi aday(const QString &ad, qint64 boyut) {
    QByteArray b = kPng;
    b.resize(boyut, 'x');
    return {.ad = ad, .bayt = b, .tur = DestekEkTuru::png};
}

QString retlerMetni(const QList<DestekEkReddi> &r) {
    QStringList s;
    for (const DestekEkReddi &e : r)
        s << e.metin();
    return s.join(u'|');
}

QStringList adlar(const QList<DestekEkAdayi> &l) {
    QStringList s;
    for (const DestekEkAdayi &e : l)
        s << e.ad;
    return s;
}

} // namespace

class TstDestekEkler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The type comes from the leading bytes; the name never counts.
    void tur_data() {
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<std::optional<DestekEkTuru>>("tur");
        QTest::newRow("png") << kPng << "a.png" << std::optional(DestekEkTuru::png);
        QTest::newRow("png adı pdf") << kPng << "a.pdf" << std::optional(DestekEkTuru::png);
        QTest::newRow("jpeg") << kJpeg << "a.jpg" << std::optional(DestekEkTuru::jpeg);
        QTest::newRow("jpeg adı gif") << kJpeg << "a.gif" << std::optional(DestekEkTuru::jpeg);
        QTest::newRow("gif") << kGif << "a.gif" << std::optional(DestekEkTuru::gif);
        QTest::newRow("gif adı exe") << kGif << "a.exe" << std::optional(DestekEkTuru::gif);
        QTest::newRow("webp") << kWebp << "a.webp" << std::optional(DestekEkTuru::webp);
        QTest::newRow("webp adsız uzantı") << kWebp << "resim" << std::optional(DestekEkTuru::webp);
        QTest::newRow("pdf") << kPdf << "a.pdf" << std::optional(DestekEkTuru::pdf);
        QTest::newRow("pdf adı png") << kPdf << "picture.png" << std::optional(DestekEkTuru::pdf);
        QTest::newRow("wav") << kWav << "ses.webp" << std::optional<DestekEkTuru>();
        QTest::newRow("metin adı pdf")
            << QByteArray("merhaba dünya") << "x.pdf" << std::optional<DestekEkTuru>();
        // Seven bytes are one short of the PNG signature, so a match on part of it must not count.
        QTest::newRow("kısa png") << kPng.left(7) << "a.png" << std::optional<DestekEkTuru>();
        // Eleven bytes end inside the word that starts at offset 8, so the check has to mind the
        // length before it reads up to byte 12.
        QTest::newRow("kısa riff") << QByteArray("RIFF\0\0\0\0WEB", 11) << "a.webp"
                                   << std::optional<DestekEkTuru>();
    }
    void tur() {
        QFETCH(QByteArray, bayt);
        QFETCH(QString, ad);
        QFETCH(std::optional<DestekEkTuru>, tur);
        QCOMPARE(destekEkTuru(bayt), tur);
        // Read from the disk under that name, the same verdict, and the file keeps its own name.
        Klasor k;
        // The padding turns the short rows into long ones with a wrong byte: the seven-byte PNG
        // gets z as its eighth byte and WEB becomes WEBz. Both must still be refused, so too short
        // and wrong give the same result.
        k.yaz(ad, bayt + QByteArray(40, 'z'));
        const auto [liste, retler] = destekEkleriEkle({}, destekDosyalariOku(k.dosyalar({ad}), 5, {}));
        if (tur) {
            QCOMPARE(liste.size(), 1);
            QCOMPARE(liste[0].tur, *tur);
            QCOMPARE(liste[0].ad, ad);
            QVERIFY(retler.isEmpty());
        } else {
            QVERIFY(liste.isEmpty());
            QCOMPARE(retlerMetni(retler), ad + QStringLiteral(": ") + destek_red::kTur);
        }
    }

    void boyutSiniri() {
        Klasor k;
        QByteArray tam = kPdf;
        tam.resize(kDestekEnBuyukEk, ' ');
        k.yaz(QStringLiteral("tam.pdf"), tam);
        k.yaz(QStringLiteral("fazla.pdf"), tam + ' ');
        k.yaz(QStringLiteral("bos.pdf"), {});
        const auto [liste, retler] = destekEkleriEkle(
            {}, destekDosyalariOku(k.dosyalar({QStringLiteral("tam.pdf"), QStringLiteral("fazla.pdf"),
                                               QStringLiteral("bos.pdf")}),
                                   5, {}));
        QCOMPARE(adlar(liste), QStringList{QStringLiteral("tam.pdf")});
        // One byte over still prints as 10,0 MB, since the size is shown with one decimal. The
        // refusals keep the order in which the files were chosen.
        QCOMPARE(retlerMetni(retler),
                 QStringLiteral("fazla.pdf: 10 MB sınırını aşıyor (10,0 MB).|bos.pdf: Dosya boş."));
    }

    // Room for one more: the first new picture goes in, the rest are refused; the same file
    // again, or one held already (same name and size), adds nothing and refuses nothing.
    void sayiVeTekrar() {
        Klasor k;
        // Each file is 16 + 5 = 21 bytes long, so a, b and c differ in name but not in size. If
        // size alone marked a repeat, b and c would vanish without a refusal.
        for (const char *ad : {"a.png", "b.png", "c.png"})
            k.yaz(QString::fromLatin1(ad), kPng + QByteArray(ad));
        const QString tutulanYol = k.yaz(QStringLiteral("tutulan.png"), kPng + "held");
        QList<DestekEkAdayi> mevcut{aday(QStringLiteral("1.png"), 20), aday(QStringLiteral("2.png"), 20),
                                    aday(QStringLiteral("3.png"), 20)};
        const QByteArray tutulanBayt = kPng + "held";
        mevcut.append({.ad = QStringLiteral("tutulan.png"), .bayt = tutulanBayt, .tur = DestekEkTuru::png});
        QList<DestekSecilenDosya> secilen = k.dosyalar({QStringLiteral("a.png"), QStringLiteral("a.png"),
                                                        QStringLiteral("b.png"), QStringLiteral("c.png")});
        secilen.append({tutulanYol});
        // Four are held, so the room is 5 - 4 = 1. a.png takes it, the second a.png is a repeat,
        // b.png and c.png find no place, and tutulan.png is already held and so gives no refusal
        // although the list is full.
        const QList<DestekHamDosya> ham = destekDosyalariOku(secilen, 5 - int(mevcut.size()), mevcut);
        const auto [liste, retler] = destekEkleriEkle(mevcut, ham);
        QCOMPARE(liste.size(), 5);
        QCOMPARE(liste.last().ad, QStringLiteral("a.png"));
        QCOMPARE(retlerMetni(retler), QStringLiteral("b.png: En fazla 5 dosya eklenebilir.|"
                                                     "c.png: En fazla 5 dosya eklenebilir."));
        // Full: "Dosya ekle" with five held reads nothing more in.
        const auto [ayni, yeniRet] =
            destekEkleriEkle(liste, destekDosyalariOku(k.dosyalar({QStringLiteral("b.png")}), 0, liste));
        QCOMPARE(ayni, liste);
        QCOMPARE(retlerMetni(yeniRet), QStringLiteral("b.png: En fazla 5 dosya eklenebilir."));
    }

    void okunamayanlar() {
        Klasor k;
        QDir(k.dizin.path()).mkdir(QStringLiteral("klasor"));
        QList<DestekSecilenDosya> secilen = k.dosyalar({QStringLiteral("klasor"), QStringLiteral("yok.png")});
        const QString kilitli = k.yaz(QStringLiteral("kilitli.png"), kPng);
        QFile::setPermissions(kilitli, QFileDevice::Permissions{});
        // Root reads a file whatever its permission bits say, so the locked file joins the list
        // only for an ordinary user. The count below follows secilen: three refusals, or two as
        // root.
        if (::geteuid() != 0)
            secilen.append({kilitli});
        const auto [liste, retler] = destekEkleriEkle({}, destekDosyalariOku(secilen, 5, {}));
        QVERIFY(liste.isEmpty());
        for (const DestekEkReddi &r : retler)
            QCOMPARE(r.neden, destek_red::kOkunamadi);
        QCOMPARE(retler.size(), secilen.size());
        QCOMPARE(retler[0].ad, QStringLiteral("klasor"));
    }

    // A whole path never becomes the name sent: a backslash is part of a name here.
    void yalnizAd() {
        Klasor k;
        k.yaz(QStringLiteral("fiş\\ekran.png"), kPng);
        const QList<DestekHamDosya> ham =
            destekDosyalariOku(k.dosyalar({QStringLiteral("fiş\\ekran.png")}), 5, {});
        QCOMPARE(ham.size(), 1);
        QCOMPARE(ham[0].ad, QStringLiteral("fiş\\ekran.png"));
        QVERIFY(!ham[0].ad.contains(u'/'));
    }

    void dosyaAdi_data() {
        QTest::addColumn<QString>("orijinal");
        QTest::addColumn<std::optional<DestekEkTuru>>("tur");
        QTest::addColumn<QString>("ad");
        QTest::newRow("pdf adı png") << "picture.png" << std::optional(DestekEkTuru::pdf) << "picture.pdf";
        QTest::newRow("jpeg") << "Foto.JPEG" << std::optional(DestekEkTuru::jpeg) << "Foto.jpg";
        // Nothing is left of a name made only of dots, so the fixed word dosya takes its place. A
        // single leading dot, as in .gizli, is part of the name and does not start an extension.
        QTest::newRow("yalnız nokta") << "..." << std::optional(DestekEkTuru::png) << "dosya.png";
        QTest::newRow("sonda nokta") << "rapor." << std::optional(DestekEkTuru::pdf) << "rapor.pdf";
        QTest::newRow("baştaki nokta") << ".gizli" << std::optional(DestekEkTuru::png) << ".gizli.png";
        // Slashes become underscores, which gives .._.._etc_passwd. The part from the last dot on
        // counts as the extension and is cut, leaving .._. and then .bin is added.
        QTest::newRow("yol") << "../../etc/passwd" << std::optional<DestekEkTuru>() << ".._..bin";
        QTest::newRow("windows yolu")
            << "C:\\Users\\a\\b.png" << std::optional(DestekEkTuru::png) << "C_Users_a_b.png";
        // Control characters are dropped without an underscore. The literal is split because the b
        // after \x7f would otherwise be read as another hex digit.
        QTest::newRow("denetim") << QString::fromUtf8("a\x01\x1f\x7f"
                                                      "b.gif")
                                 << std::optional(DestekEkTuru::gif) << "ab.gif";
        QTest::newRow("yasaklar") << "a*?\"<>|b.png" << std::optional(DestekEkTuru::png) << "a_b.png";
        QTest::newRow("uzun") << QString(200, u'ş') << std::optional(DestekEkTuru::webp)
                              << QString(120, u'ş') + ".webp";
        QTest::newRow("boş") << "   " << std::optional<DestekEkTuru>() << "dosya.bin";
        QTest::newRow("çalıştırılabilir") << "kurulum.exe" << std::optional<DestekEkTuru>() << "kurulum.bin";
    }
    void dosyaAdi() {
        QFETCH(QString, orijinal);
        QFETCH(std::optional<DestekEkTuru>, tur);
        QFETCH(QString, ad);
        DestekEk ek;
        ek.orijinalAd = orijinal;
        QCOMPARE(destekEkDosyaAdi(ek, tur), ad);
    }

    void kayitYolu_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("uzanti");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow(".JPEG kalır") << "/a/x.JPEG"
                                     << "jpg"
                                     << "/a/x.JPEG";
        QTest::newRow(".Jpg kalır") << "/a/x.Jpg"
                                    << "jpg"
                                    << "/a/x.Jpg";
        // An extension of another kind is kept and the right one added after it. JPEG counts as
        // jpg, in capitals or not, and gets nothing added.
        QTest::newRow("png jpg olur") << "/a/x.png"
                                      << "jpg"
                                      << "/a/x.png.jpg";
        QTest::newRow("uzantısız") << "/a/rapor"
                                   << "pdf"
                                   << "/a/rapor.pdf";
        QTest::newRow("bin") << "/a/x.bin"
                             << "bin"
                             << "/a/x.bin";
    }
    void kayitYolu() {
        QFETCH(QString, yol);
        QFETCH(QString, uzanti);
        QFETCH(QString, sonuc);
        QCOMPARE(destekKayitYolu(yol, uzanti), sonuc);
    }

    // Another account could plant a file of the same size, or a link, under the name a copy will
    // take: the bytes are written afresh every time, the link is replaced and never followed.
    void geciciKopya() {
        QTemporaryDir kok;
        // mkpath creates this folder with the ordinary permissions of the process, so the 0700
        // expected at the end asks destekGeciciyeYaz to narrow a folder it finds ready.
        const QString klasor = QDir(kok.path()).filePath(QStringLiteral("destek"));
        const QString hedef = kok.filePath(QStringLiteral("hedef.txt"));
        QFile h(hedef);
        QVERIFY(h.open(QIODevice::WriteOnly));
        h.write("dokunulmamalı");
        h.close();
        QVERIFY(QDir().mkpath(klasor));
        // A copy is named by its id, an underscore and the file name. This one has the length of
        // kPdf but other bytes, so a comparison by size would wrongly keep it.
        QFile ayniBoy(QDir(klasor).filePath(QStringLiteral("7_ek.pdf")));
        QVERIFY(ayniBoy.open(QIODevice::WriteOnly));
        ayniBoy.write(QByteArray(kPdf.size(), 'X'));
        ayniBoy.close();
        QVERIFY(QFile::link(hedef, QDir(klasor).filePath(QStringLiteral("8_ek.png"))));

        QString hata;
        const QString yol7 = destekGeciciyeYaz(klasor, 7, QStringLiteral("ek.pdf"), kPdf, &hata);
        QVERIFY2(!yol7.isEmpty(), qPrintable(hata));
        QFile k7(yol7);
        QVERIFY(k7.open(QIODevice::ReadOnly));
        QCOMPARE(k7.readAll(), kPdf);
        const QString yol8 = destekGeciciyeYaz(klasor, 8, QStringLiteral("ek.png"), kPng, &hata);
        // isSymLink looks at the entry itself. Had the link been followed, yol8 would still read
        // back as kPng, and the change would show only here and in hedef.txt.
        QVERIFY(!QFileInfo(yol8).isSymLink());
        QFile k8(yol8);
        QVERIFY(k8.open(QIODevice::ReadOnly));
        QCOMPARE(k8.readAll(), kPng);
        QFile hedefTekrar(hedef);
        QVERIFY(hedefTekrar.open(QIODevice::ReadOnly));
        QCOMPARE(hedefTekrar.readAll(), QByteArray("dokunulmamalı"));
        // The folder is this user's alone, the copies too.
        struct stat bilgi {};
        QCOMPARE(::stat(QFile::encodeName(klasor).constData(), &bilgi), 0);
        QCOMPARE(bilgi.st_mode & 0777, 0700u);
        QCOMPARE(::stat(QFile::encodeName(yol7).constData(), &bilgi), 0);
        QCOMPARE(bilgi.st_mode & 0077, 0u);
    }

    // A folder that others may enter is not used as it is.
    void klasorOzel() {
        const QString klasor = destekGeciciKlasor();
        QVERIFY(!klasor.isEmpty());
        struct stat bilgi {};
        // lstat does not follow links, so a link to a folder fails the S_ISDIR check, where stat
        // would let it pass.
        QCOMPARE(::lstat(QFile::encodeName(klasor).constData(), &bilgi), 0);
        QVERIFY(S_ISDIR(bilgi.st_mode));
        QCOMPARE(bilgi.st_mode & 0777, 0700u);
        QVERIFY(klasor.endsWith(QLatin1String("Tarvix_destek")));
    }

    // Old plain files go; new ones, links and what links point to stay.
    void temizlik() {
        QTemporaryDir kok;
        const QString klasor = kok.filePath(QStringLiteral("t"));
        QVERIFY(QDir().mkpath(klasor));
        const QString disari = kok.filePath(QStringLiteral("disari.txt"));
        const auto yaz = [](const QString &yol, qint64 yasSaniye) {
            QFile f(yol);
            f.open(QIODevice::WriteOnly);
            f.write("x");
            f.close();
            // Opened a second time because closing after the write could stamp the file with the
            // present. ReadWrite keeps the content, and setFileTime needs an open file.
            f.open(QIODevice::ReadWrite);
            f.setFileTime(QDateTime::currentDateTime().addSecs(-yasSaniye),
                          QFileDevice::FileModificationTime);
        };
        // The file outside is 30 days old, well past the eight days at which 1_eski.png goes. If
        // 3_bag.png were judged by the age of its target, the link would be removed; if it were
        // followed, the target would.
        yaz(disari, 30 * 86400);
        yaz(QDir(klasor).filePath(QStringLiteral("1_eski.png")), 8 * 86400);
        yaz(QDir(klasor).filePath(QStringLiteral("2_yeni.png")), 86400);
        QVERIFY(QFile::link(disari, QDir(klasor).filePath(QStringLiteral("3_bag.png"))));
        QCOMPARE(destekGeciciTemizle(klasor), 1);
        QVERIFY(!QFile::exists(QDir(klasor).filePath(QStringLiteral("1_eski.png"))));
        QVERIFY(QFile::exists(QDir(klasor).filePath(QStringLiteral("2_yeni.png"))));
        QVERIFY(QFileInfo(QDir(klasor).filePath(QStringLiteral("3_bag.png"))).isSymLink());
        QVERIFY(QFile::exists(disari));
        // Once per folder in the life of the process.
        yaz(QDir(klasor).filePath(QStringLiteral("4_eski.png")), 8 * 86400);
        QCOMPARE(destekGeciciTemizle(klasor), 0);
    }
};

} // namespace tst_destek_ekler

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_destek_ekler::TstDestekEkler)
#include "tst_destek_ekler.moc"
