// Stock synchronisation against the stand-in started with 50,000 warehouse products (about
// 120,000 marketplace products and 60,000 mappings, an answer of about 75 MB). It reports
// - the answer read into SsyDurum with its indexes in one pass (as the client does it, on a worker),
//   beside the document first and the records then, against a bare QJsonDocument::fromJson of the
//   same bytes (the aim: at most twice its time);
// - the screen's first load and 20 reloads ("Yenile"): the longest the UI thread kept its event
//   loop from turning meanwhile (a timer due every millisecond; the aim: one frame, 16 ms), with
//   the thread's own CPU time in it and, on stderr, the events delivered in it, and the longest
//   from the state's hand-over until the page is shown (the matrix's first frame among it);
// - the paints: the screen painted once its state came and over the reloads, and each timed
//   redraw painted some of the matrix (scrolled into view first): a path that paints nothing
//   fails the bench;
// - the memory the state holds once loaded (resident, before the screen against after), against
//   the answer's size (the aim: at most 1.5 times);
// - a search keystroke, a filter change and a page turn of 40 rows, each redrawn and painted, the
//   matrix in view (the aim: within one frame, 16.7 ms);
// - a batch of thumbnails coming in: the page repainted, beside the page built anew (what each
//   batch cost while the rows held their pictures), and how often a page was built again while
//   its pictures answered (the aim: never);
// - the memory the process holds after the reloads, against after the first load (the aim: +10 %);
// - on to 100 reloads: the memory settled (the loop idle, the pool's frees done, malloc_trim(0))
//   after 100 against after 20 (the aim: within 2 %), with the heap in use beside it, and each
//   reload's peak resident size against the memory it settled at (the aim: at most 1.5 times);
//   each reload's settled memory on stderr.
// Runs without a display: QT_QPA_PLATFORM=offscreen. Exits 2 when an aim is missed.
#include "app/ekranlar/eticaret/bench/et_olcum_oturumu.h"
#include "app/ekranlar/eticaret/ssy_denetleyici.h"
#include "app/ekranlar/eticaret/ssy_ekrani.h"
#include "app/ekranlar/eticaret/ssy_veri.h"
#include "app/core/is_havuzlari.h"
#include "app/core/tokensiz_istemci.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/boyama_sayaci.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"
#include "platform/bos_bellek.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QScrollArea>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <malloc.h>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

// Resident size in bytes, after the allocator gave back what it could.
double yerlesik() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &satir : f.readAll().split('\n'))
            if (satir.startsWith("VmRSS:"))
                return satir.mid(6).trimmed().split(' ').first().toDouble() * 1024;
    return 0;
}

// The resident size now and its peak since tepeyiSifirla (VmRSS, VmHWM), in bytes, as they are:
// nothing given back first.
struct Yerlesim {
    double simdi = 0, tepe = 0;
};
Yerlesim yerlesim() {
    Yerlesim y;
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &satir : f.readAll().split('\n')) {
            const auto kb = [&] {
                return satir.mid(6).trimmed().split(' ').first().toDouble() * 1024;
            };
            if (satir.startsWith("VmRSS:"))
                y.simdi = kb();
            else if (satir.startsWith("VmHWM:"))
                y.tepe = kb();
        }
    return y;
}

// The peak starts again from the resident size now.
void tepeyiSifirla() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The resident size once settled: the event loop idle, the state let go freed on its worker, and
// then what the allocator can give back given back.
// Taken again until two readings agree within 0.5 % (five at most): what a turn or a worker was
// still letting go when the first was taken is then gone.
double oturmus() {
    double once = 0;
    for (int i = 0; i < 5; ++i) {
        donguyleBekle([] { return arkaPlanHavuzu()->activeThreadCount() == 0; }, 30000);
        donguyleBekle([] { return false; }, 200);
        const double simdi = yerlesik();
        if (i > 0 && std::abs(simdi - once) <= 0.005 * once)
            return simdi;
        once = simdi;
    }
    return once;
}

double islemciMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The longest the UI thread kept the event loop from turning: a timer due every millisecond,
// and the longest gap between two of its ticks, with the CPU time the thread had in it (a gap
// the thread mostly did not run in was the machine's). The events delivered within that gap are
// kept (when each began, its receiver's class and the event's type), so the bench can name what
// stalled.
class Nabiz : public QObject {
public:
    Nabiz() {
        zamanlayici_.setTimerType(Qt::PreciseTimer);
        zamanlayici_.setInterval(1);
        connect(&zamanlayici_, &QTimer::timeout, this, [this] { tik(); });
    }
    void baslat() {
        son_.start();
        sonIslemci_ = islemciMs();
        sonKimlik_ = kimlik ? kimlik() : nullptr;
        olaylar_.clear();
        qApp->installEventFilter(this);
        zamanlayici_.start();
    }
    double bitir() {
        zamanlayici_.stop();
        qApp->removeEventFilter(this);
        tik();
        return enUzun_;
    }
    // The events of the longest gap, one a line: the ms into the gap, the receiver, the type.
    QString enUzunOlaylar() const { return enUzunOlaylar_; }
    // The UI thread's CPU time within the longest gap.
    double enUzunIslemci() const { return enUzunIslemci_; }
    // The most CPU time the UI thread had in any one gap: its longest block of its own work,
    // whatever the machine did meanwhile.
    double enCokIslemci() const { return enCokIslemci_; }
    // The gaps in which the watched state was replaced (kimlik told another one): the longest,
    // and the most CPU time the thread had in one.
    std::function<const void *()> kimlik;
    double devirDuraklamasi() const { return devir_; }
    // The longest gap from the first hand-over on (that one's turn included): the page shown from
    // the state, its matrix's first frame among them, without the screen's own first frames.
    double devirdenSonra() const { return devirdenSonra_; }
    double devirIslemcisi() const { return devirIslemci_; }

    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olaylar_.size() < 4000)
            olaylar_.push_back({gecenMs(son_), nesne->metaObject()->className(), int(olay->type())});
        return false;
    }

private:
    struct Olay {
        double ms;
        const char *sinif;
        int tur;
    };
    void tik() {
        const double bosluk = gecenMs(son_);
        const double islemci = islemciMs();
        enCokIslemci_ = std::max(enCokIslemci_, islemci - sonIslemci_);
        if (kimlik) {
            const void *k = kimlik();
            if (k != sonKimlik_ && k != nullptr) {
                devirGoruldu_ = true;
                devir_ = std::max(devir_, bosluk);
                devirIslemci_ = std::max(devirIslemci_, islemci - sonIslemci_);
            }
            sonKimlik_ = k;
            if (devirGoruldu_)
                devirdenSonra_ = std::max(devirdenSonra_, bosluk);
        }
        if (bosluk > enUzun_) {
            enUzun_ = bosluk;
            enUzunIslemci_ = islemci - sonIslemci_;
            enUzunOlaylar_.clear();
            for (const Olay &o : olaylar_)
                enUzunOlaylar_ += QStringLiteral("  +%1 ms %2 olay %3\n")
                                      .arg(o.ms, 0, 'f', 1)
                                      .arg(QLatin1String(o.sinif))
                                      .arg(o.tur);
        }
        olaylar_.clear();
        son_.start();
        sonIslemci_ = islemci;
    }

    QTimer zamanlayici_;
    QElapsedTimer son_;
    double enUzun_ = 0;
    double sonIslemci_ = 0, enUzunIslemci_ = 0, enCokIslemci_ = 0, devir_ = 0, devirIslemci_ = 0;
    double devirdenSonra_ = 0;
    bool devirGoruldu_ = false;
    const void *sonKimlik_ = nullptr;
    std::vector<Olay> olaylar_;
    QString enUzunOlaylar_;
};

QCoro::Task<QByteArray> belge(HttpClient *c) {
    HttpIstek istek{.yol = QStringLiteral("/eticaret/ssy"),
                    .sureler = {.alim = std::chrono::seconds(120)},
                    .yanitTuru = HttpYanitTuru::bayt};
    const HttpYanit y = co_await c->gonder(std::move(istek));
    co_return y.bayt;
}

// The time of one redraw started by degistir, painted; a redraw that painted no part of the
// matrix is counted in bosCizim and fails the bench.
int bosCizim = 0;
template <typename F> double ciz(SsyEkrani &e, F degistir) {
    AgacBoyamaSayaci sayac(e.matris());
    QElapsedTimer saat;
    saat.start();
    degistir();
    e.matris()->repaint();
    const double ms = gecenMs(saat);
    if (sayac.boyamalar == 0)
        ++bosCizim;
    return ms;
}

} // namespace

int main(int argc, char **argv) {
    // The allocator set as the program sets it at its start.
    buyukBloklarSistemden();
    EtOlcumOturumu oturum(argc, argv);
    if (!oturum.kur({QStringLiteral("--depo-urun-sayisi"), QStringLiteral("50000")}, 120000,
                    QStringLiteral("eticaret@tarvix.local")))
        return 1;
    AuthOrtami &auth = oturum.auth();
    HttpClient *c = &auth.kapsayici.al<HttpClient>();
    const QByteArray bayt = bekle(belge(c), 300000);
    std::vector<double> tekGecis, belgeyle, yalin;
    qsizetype urun = 0, esleme = 0, depo = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer saat;
        saat.start();
        const QJsonDocument q = QJsonDocument::fromJson(bayt);
        yalin.push_back(gecenMs(saat));
        saat.restart();
        {
            const Json j = Json::parse(bayt.constData(), bayt.constData() + bayt.size());
            const SsyDurum d = SsyDurum::json(j.value("data", Json::object()));
            d.hucre(1, 1);
        }
        belgeyle.push_back(gecenMs(saat));
        saat.restart();
        Json zarf;
        const SsyDurum d = SsyDurum::yanittan(QByteArrayLiteral("application/json"), bayt, zarf);
        d.hucre(1, 1);
        tekGecis.push_back(gecenMs(saat));
        urun = d.katalogUrunleri().size();
        esleme = d.eslemeler().size();
        depo = d.depoUrunleri().size();
    }

    const double ekrandanOnce = yerlesik();
    Nabiz nabiz;
    auto *ekran = new SsyEkrani(auth.kapsayici);
    ekran->resize(1400, 860);
    ekran->show();
    SsyDenetleyici *d = ekran->denetleyici();
    const auto durumKimligi = [d]() -> const void * {
        return d->durum() ? d->durum()->kimlik() : nullptr;
    };
    nabiz.kimlik = durumKimligi;
    nabiz.baslat();
    donguyleBekle([&] { return d->durum().has_value() && !d->yukleniyor(); }, 300000);
    // The first frames with the state: the page is shown in steps after it came, and painted.
    auto ilkBoyama = std::make_unique<AgacBoyamaSayaci>(ekran);
    donguyleBekle([] { return false; }, 500);
    const double ilkDuraklama = nabiz.bitir();
    const int ilkMatrisBoyamasi = ilkBoyama->boyamalar;
    ilkBoyama.reset();
    const double durumBellegi = yerlesik() - ekrandanOnce;

    // The matrix lies below the alert boxes and the summary: out of view, a repaint paints none of
    // it. Scrolled to, as a user typing a search looks at it.
    if (auto *kaydirma = ekran->findChild<QScrollArea *>(QStringLiteral("ssyGovde")))
        kaydirma->ensureWidgetVisible(ekran->matris(), 0, 0);
    QApplication::processEvents();
    std::vector<double> arama, filtre, sayfa;
    for (int i = 0; i < 10; ++i) {
        arama.push_back(
            ciz(*ekran, [&] { d->aramaKoy(i % 2 ? QStringLiteral("ege") : QStringLiteral("eg")); }));
        filtre.push_back(ciz(
            *ekran, [&] { d->eslemeFiltresiKoy(i % 2 ? QStringLiteral("var") : QStringLiteral("tum")); }));
        sayfa.push_back(ciz(*ekran, [&] { d->sayfaKoy(i + 1); }));
    }
    d->aramaKoy(QString());
    d->eslemeFiltresiKoy(QStringLiteral("tum"));

    // A page whose pictures were never asked for, then its pictures' answers (from wherever the
    // panel's address leads: a picture or a failure, each repaints the page): the page must not
    // be built again for them. Then a repaint, what a batch costs, beside a page built anew.
    int kurulum = 0;
    const QMetaObject::Connection kurulumBagi =
        QObject::connect(ekran->matris()->tabloModeli(), &QAbstractItemModel::modelReset, [&] { ++kurulum; });
    d->sayfaKoy(40);
    QApplication::processEvents();
    kurulum = 0;
    TokensizIstemci &resimler = tokensizIstemciProvider(auth.kapsayici);
    donguyleBekle([&] { return resimler.suren() == 0; }, 30000);
    QObject::disconnect(kurulumBagi);
    // The rows in view, as a user looking at the pictures has them.
    if (auto *kaydirma = ekran->findChild<QScrollArea *>(QStringLiteral("ssyGovde")))
        kaydirma->ensureWidgetVisible(ekran->matris(), 0, 0);
    QApplication::processEvents();
    std::vector<double> resimle, yeniden;
    for (int i = 0; i < 10; ++i) {
        resimle.push_back(ciz(*ekran, [] {}));
        yeniden.push_back(ciz(*ekran, [&] { d->sayfaKoy(41 + i % 2); }));
    }
    d->sayfaKoy(0);

    const double once = oturmus();
    const double yiginOnce = ayrilanBayt();
    double yiginSonra = 0, uzunYigin = 0;
    constexpr int kYenileme = 20, kUzunYenileme = 100;
    Nabiz yenilemeNabzi;
    auto yenilemeBoyamasi = std::make_unique<AgacBoyamaSayaci>(ekran);
    yenilemeNabzi.kimlik = durumKimligi;
    double sonra = 0, uzunSonra = 0, enBuyukTepe = 0, tepeOrani = 0, enCokYigin = 0;
    std::vector<double> tepeOranlari, oturanlar;
    int yenilemeBoyama = 0;
    double yenilemeDuraklamasi = 0;
    for (int i = 0; i < kUzunYenileme; ++i) {
        // The meter runs while the reload does: the measures between reloads (the settling, the
        // allocator's trim) are the bench's, not the screen's.
        if (i < kYenileme)
            yenilemeNabzi.baslat();
        tepeyiSifirla();
        d->yenile();
        donguyleBekle([&] { return d->yukleniyor(); }, 2000);
        donguyleBekle([&] { return !d->yukleniyor(); }, 300000);
        if (i < kYenileme) {
            donguyleBekle([] { return false; }, 300);
            yenilemeDuraklamasi = yenilemeNabzi.bitir();
        }
        const double tepe = yerlesim().tepe;
        const double oturan = oturmus();
        enCokYigin = std::max(enCokYigin, ayrilanBayt());
        enBuyukTepe = std::max(enBuyukTepe, tepe);
        tepeOranlari.push_back(tepe / oturan);
        oturanlar.push_back(oturan);
        tepeOrani = std::max(tepeOrani, tepe / oturan);
        if (i + 1 == kYenileme) {
            sonra = oturan;
            yiginSonra = ayrilanBayt();
            yenilemeBoyama = yenilemeBoyamasi->boyamalar;
            yenilemeBoyamasi.reset();
        }
        if (i + 1 == kUzunYenileme) {
            uzunSonra = oturan;
            uzunYigin = ayrilanBayt();
        }
    }
    const double tekGecisMs = ortanca(tekGecis), yalinMs = ortanca(yalin);
    const double oran = durumBellegi / double(bayt.size());
    std::printf("state of %lld warehouse products, %lld marketplace products, %lld mappings (%.1f MB)\n",
                qlonglong(depo), qlonglong(urun), qlonglong(esleme), bayt.size() / 1e6);
    std::printf("read into the records with indexes in one pass: %.1f ms (the document first: %.1f ms); bare "
                "QJsonDocument: %.1f ms (at most twice)%s\n",
                tekGecisMs, ortanca(belgeyle), yalinMs, tekGecisMs <= 2 * yalinMs ? "" : " NOT MET");
    std::printf(
        "longest UI-thread stall: first load %.1f ms (the UI thread ran %.1f ms of it), %d reloads %.1f ms "
        "(ran %.1f ms) (at most 16 ms)%s\n",
        ilkDuraklama, nabiz.enUzunIslemci(), kYenileme, yenilemeDuraklamasi, yenilemeNabzi.enUzunIslemci(),
        std::max(ilkDuraklama, yenilemeDuraklamasi) <= 16 ? "" : " NOT MET");
    std::printf(
        "the state handed over: longest stall first load %.1f ms (the UI thread ran %.1f ms), reloads %.1f "
        "ms (ran %.1f ms); the UI thread's longest block of its own work: first load %.1f ms, reloads "
        "%.1f ms\n",
        nabiz.devirDuraklamasi(), nabiz.devirIslemcisi(), yenilemeNabzi.devirDuraklamasi(),
        yenilemeNabzi.devirIslemcisi(), nabiz.enCokIslemci(), yenilemeNabzi.enCokIslemci());
    std::printf(
        "the page shown from the first state, the matrix's first frame among it: longest stall %.1f ms "
        "(at most 16 ms)%s\n",
        nabiz.devirdenSonra(), nabiz.devirdenSonra() <= 16 ? "" : " NOT MET");
    // A path that painted nothing measured nothing.
    const bool boyandi = ilkMatrisBoyamasi > 0 && yenilemeBoyama > 0 && bosCizim == 0;
    std::printf(
        "paints: the screen once the state came %d, over the reloads %d, redraws that painted no matrix "
        "%d (none)%s\n",
        ilkMatrisBoyamasi, yenilemeBoyama, bosCizim, boyandi ? "" : " NOT MET");
    // What was delivered in the longest stalls, on stderr: what to look at when the aim is missed.
    std::fprintf(stderr, "events in the first load's longest stall:\n%s", qPrintable(nabiz.enUzunOlaylar()));
    std::fprintf(stderr, "events in the reloads' longest stall:\n%s",
                 qPrintable(yenilemeNabzi.enUzunOlaylar()));
    std::fprintf(stderr, "each reload's peak against the memory it settled at:");
    for (const double o : tepeOranlari)
        std::fprintf(stderr, " %.2f", o);
    std::fprintf(stderr, "\n");
    std::fprintf(stderr, "the memory each reload settled at, MiB:");
    for (const double o : oturanlar)
        std::fprintf(stderr, " %.1f", o / 1048576.0);
    std::fprintf(stderr, "\n");
    std::printf("memory of the loaded state: %.1f MiB, %.2fx the answer (at most 1.5x)%s\n",
                durumBellegi / 1048576.0, oran, oran <= 1.5 ? "" : " NOT MET");
    const bool cizimTamam = ortanca(arama) < 16.7 && ortanca(filtre) < 16.7 && ortanca(sayfa) < 16.7;
    std::printf("search keystroke %.1f ms, filter change %.1f ms, page turn %.1f ms (within 16.7 ms)%s\n",
                ortanca(arama), ortanca(filtre), ortanca(sayfa), cizimTamam ? "" : " NOT MET");
    std::printf("a batch of thumbnails: the page repainted %.1f ms, built anew %.1f ms; pages built again "
                "while their pictures answered: %d (never)%s\n",
                ortanca(resimle), ortanca(yeniden), kurulum, kurulum == 0 ? "" : " NOT MET");
    std::printf("memory after %d reloads: %.1f MiB against %.1f MiB after the first (limit +10 %%)%s\n",
                kYenileme, sonra / 1048576.0, once / 1048576.0, sonra < once * 1.10 ? "" : " NOT MET");
    std::printf("the heap in use after the first load, %d and %d reloads: %.1f, %.1f and %.1f MiB\n",
                kYenileme, kUzunYenileme, yiginOnce / 1048576.0, yiginSonra / 1048576.0,
                uzunYigin / 1048576.0);
    const double kayma = uzunSonra / sonra - 1;
    const bool duz = std::abs(kayma) <= 0.02;
    std::printf("memory after %d reloads: %.1f MiB against %.1f MiB after %d, %+.1f %% (within 2 %%)%s\n",
                kUzunYenileme, uzunSonra / 1048576.0, sonra / 1048576.0, kYenileme, kayma * 100,
                duz ? "" : " NOT MET");
    const bool tepeTamam = tepeOrani <= 1.5;
    std::printf("a reload's peak against the memory it settled at: median %.2fx, worst %.2fx (%.1f MiB at "
                "most; the heap in use at most %.1f MiB) (at most 1.5x)%s\n",
                ortanca(tepeOranlari), tepeOrani, enBuyukTepe / 1048576.0, enCokYigin / 1048576.0,
                tepeTamam ? "" : " NOT MET");
    const bool tamam = boyandi && tekGecisMs <= 2 * yalinMs && cizimTamam && kurulum == 0 &&
                       sonra < once * 1.10 && duz && tepeTamam && oran <= 1.5 &&
                       std::max(ilkDuraklama, yenilemeDuraklamasi) <= 16;
    delete ekran;
    return tamam ? 0 : 2;
}
