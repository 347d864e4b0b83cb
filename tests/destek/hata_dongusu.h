#pragma once

// The fault loop of a write that must reach the server at most once (the till's sale, return and
// close, the cafe's close): the write made a few hundred times by a driver process against the
// stand-in, with random faults on its endpoint and one SIGKILL of the driver between the pending
// record and the reply. The driver is the test program again under an entry of its own; it logs
// "kayit <id>" once the pending record is on disk, then "tamam <id>" or "hata <id>" for the final
// outcome. The test side runs it twice and holds what the log says against what the server
// recorded: nothing lost, nothing doubled. A test that uses it lists hata_dongusu.cpp among its
// sources and links the stand-in's kit.

#include "app/ekranlar/ortak/yazma_akisi_temeli.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/demo_oturumu.h"
// The drivers register with testKaydet above the place where their file includes it, before QTEST_MAIN.
#include "tests/destek/test_kaydi.h"

#include <QMap>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QProcess;

namespace tarvix::test {

// ---- The driver side ----

// What every driver takes from the test side's environment: the API address and token (its
// session), the log and the number of writes this run makes.
struct SurucuOrtami {
    SurucuOrtami();

    QString gunluk;
    int adet = 0;
    AuthOrtami auth;

    // Appends a line to the log, flushed at once: it must survive the kill.
    void yaz(const QString &satir) const;
    // "tamam <id>" when the write ended recorded, else "hata <id>".
    void bitti(const QString &id, YazmaAsamasi asama) const;
};

// Runs surucu in an application of its own and exits with what it returns; the entry point of a
// driver (surucuAna<&f>, registered with testKaydet).
int surucuyuCalistir(int argc, char *argv[], QCoro::Task<int> (*surucu)());
template <QCoro::Task<int> (*Surucu)()> int surucuAna(int argc, char *argv[]) {
    return surucuyuCalistir(argc, argv, Surucu);
}

QCoro::Task<> bekleYoklayarak(std::function<bool()> kosul);

// ---- The test side ----

// What the till logged, by transaction id; basliklar holds the "baslik <id> <text>" lines.
struct DonguGunlugu {
    QSet<QString> kayitli, tamam, hata;
    QMap<QString, QString> basliklar;
    int tamamSatiri = 0;

    static DonguGunlugu oku(const QString &yol);
};

struct HataDongusuAyari {
    QString surucu; // the driver's entry
    QString yol;    // the endpoint the faults and the held reply hit, e.g. "/kasa/complete"
    // The path prefix the switches are set for when it is not yol: a close "/kapat" under
    // "/kafe/adisyon".
    QString anahtarOneki{};
    qint64 kullanici; // whom the driver signs in as
    int adet;         // writes over both runs
    // Before the reply is held: wait until the next write's pending record is logged.
    bool sonrakiKaydiBekle = true;
    int ikinciCalismaMs = 60000;
    // The writes resend by themselves (the till's, the cafe's), so the faults must show more
    // requests than writes; a module that resends only on the user's press settles most open
    // outcomes by its read-back instead.
    bool kendiligindenTekrar = true;
    // How long the random slow answer is held. A driver with a short receive limit meets it as a
    // time-out; it sets both short, so that the tens of held answers do not make up most of the run.
    int tutmaMs = 700;
};

// Every step is checked with QVERIFY / QCOMPARE: after a step, a test returns when
// QTest::currentTestFailed().
class HataDongusu {
public:
    explicit HataDongusu(HataDongusuAyari ayar);
    ~HataDongusu();

    // Starts the server and runs the till until a quarter of the writes are done, then holds
    // the next write's reply and kills the till once the server has it. Then starts the till
    // again: it takes up the open write, then makes the rest, and must end normally with 0.
    void calistir();
    // The write in flight when the till was killed: logged as pending, with no outcome then.
    const QString &yarimKalan() const { return yarimKalan_; }

    // The records of a list the stand-in keeps for tests ("/_demo/kasa/satislar", alan
    // "satislar"); false when it does not answer in time.
    bool demoListesi(const QString &yol, const char *alan, Json *kayitlar);
    // Holds the log against the server's records (ad names the write in the report line): every
    // id the till logged is on the server at most once, and once unless refused for certain;
    // nothing is there the till does not know; every write ended; faults made the till resend.
    void kayipVeCiftYok(const Json &kayitlar, const char *ad);

    DemoOturumu &demo() { return demo_; }
    const QMap<QString, int> &sunucuda() const { return sunucuda_; } // records by id
    const DonguGunlugu &gunluk() const { return gunluk_; }           // as read by kayipVeCiftYok
    int istek() const { return istek_; }                             // requests to the endpoint

private:
    bool baslat(QProcess &surec);
    QString onek() const;
    int bitenSayisi() const;
    void ilkCalisma();
    void ikinciCalisma();

    HataDongusuAyari ayar_;
    DemoOturumu demo_;
    QString gunlukYolu_;
    QProcessEnvironment ortam_;
    int istek_ = 0;
    bool hataVer_ = true;
    bool ilkHata_ = true;
    QString yarimKalan_;
    QMap<QString, int> sunucuda_;
    DonguGunlugu gunluk_;
};

} // namespace tarvix::test
