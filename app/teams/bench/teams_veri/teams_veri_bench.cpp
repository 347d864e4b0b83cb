// The team workspace's reads over the stand-in (its own process) with --teams-mesaj 20000. It
// reports, median and worst of 200 rounds each:
// - a page of 50 messages and a bootstrap of 300 contacts, 50 groups and 50 projects: from the
//   reply's bytes to the records, as the repository reads them (parse, envelope, records), against
//   a bare JSON parse of the same bytes (the aim: the median under twice the bare parse). The
//   bootstrap is the stand-in's own, its contacts, groups and projects repeated under new ids up to
//   those counts (the stand-in has about 30 colleagues);
// - the unread counter: 20 ticks whose answer does not change, with the paints of a badge that
//   repaints on the counter's signal as the top bar's Teams button does (the aim: no paint).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/teams/teams_models.h"
#include "app/teams/teams_okunmamis.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;
using tarvix::teams::TeamsBootstrap;
using tarvix::teams::TeamsMessage;

namespace {

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double enKotu(const std::vector<double> &v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

QCoro::Task<QByteArray> baytlar(HttpClient *c, QString yol) {
    HttpIstek istek{.yol = std::move(yol), .yanitTuru = HttpYanitTuru::bayt};
    const HttpYanit y = co_await c->gonder(std::move(istek));
    co_return y.durum == 200 ? y.bayt : QByteArray();
}

// The median and worst of rounds of is, in microseconds.
std::pair<double, double> olc(const std::function<void()> &is) {
    std::vector<double> sureler;
    QElapsedTimer t;
    for (int i = 0; i < 200; ++i) {
        t.start();
        is();
        sureler.push_back(double(t.nsecsElapsed()) / 1e3);
    }
    return {ortanca(sureler), enKotu(sureler)};
}

bool satir(const char *ad, std::pair<double, double> okuma, std::pair<double, double> yalin) {
    const bool tamam = okuma.first < 2 * yalin.first;
    std::printf("%-34s %8.1f / %8.1f µs   yalın ayrıştırma %8.1f / %8.1f µs   %.2fx   %s\n", ad, okuma.first,
                okuma.second, yalin.first, yalin.second, okuma.first / std::max(0.001, yalin.first),
                tamam ? "karşılandı" : "KARŞILANMADI");
    std::fflush(stdout);
    return tamam;
}

// Grows a list of the bootstrap to n entries, the copies under ids above the real ones.
void cogalt(Json &liste, std::size_t n) {
    if (!liste.is_array() || liste.empty())
        return;
    const Json asil = liste;
    for (std::size_t i = 0; liste.size() < n; ++i) {
        Json kopya = asil[i % asil.size()];
        kopya["id"] = 100000 + qint64(i);
        liste.push_back(std::move(kopya));
    }
}

// A badge over the counter that repaints on its signal, as the Teams button does.
class Rozet : public QWidget {
public:
    explicit Rozet(TeamsOkunmamis &o) {
        connect(&o, &TeamsOkunmamis::degisti, this, [this](int n) {
            sayi_ = n;
            update();
        });
    }
    int boyama = 0;

protected:
    void paintEvent(QPaintEvent *) override {
        ++boyama;
        QPainter p(this);
        p.fillRect(rect(), Qt::red);
    }

private:
    int sayi_ = 0;
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    if (!ortam.kur({QStringLiteral("--teams-mesaj"), QStringLiteral("20000")}, 120000))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    HttpClient *c = auth.client;

    // A page of 50: the first conversation of the owner that has one.
    QByteArray sayfa;
    for (int id = 1; id < 200 && sayfa.isEmpty(); ++id) {
        const QByteArray b = tarvix::test::bekle(
            baytlar(c, QStringLiteral("/teams/conversations/%1/messages").arg(id)), 20000);
        if (!b.isEmpty() && azL(azAlan(Json::parse(b.toStdString(), nullptr, false), "data")).size() == 50)
            sayfa = b;
    }
    QByteArray onyukleme = tarvix::test::bekle(baytlar(c, QStringLiteral("/teams/bootstrap")), 20000);
    if (sayfa.isEmpty() || onyukleme.isEmpty()) {
        std::fprintf(stderr, "sayfa ya da önyükleme okunamadı\n");
        return 1;
    }
    {
        Json z = Json::parse(onyukleme.toStdString());
        Json &d = z["data"];
        cogalt(d["contacts"], 300);
        cogalt(d["groups"], 50);
        cogalt(d["projects"], 50);
        onyukleme = QByteArray::fromStdString(z.dump());
    }
    const std::string sayfaMetni = sayfa.toStdString(), onyuklemeMetni = onyukleme.toStdString();
    std::size_t toplam = 0; // keeps the reads from being optimised away
    const auto sayfaOku = [&] {
        const Json z = Json::parse(sayfaMetni);
        QList<TeamsMessage> l;
        for (const Json &m : azL(azAlan(z, "data")))
            l << TeamsMessage::fromJson(m);
        toplam += std::size_t(l.size());
    };
    const auto onyuklemeOku = [&] {
        const Json z = Json::parse(onyuklemeMetni);
        const TeamsBootstrap b = TeamsBootstrap::fromJson(azAlan(z, "data"));
        toplam += std::size_t(b.contacts.size() + b.groups.size() + b.projects.size());
    };
    const auto yalin = [&toplam](const std::string &metin) {
        return [&toplam, &metin] {
            toplam += Json::parse(metin).size();
        };
    };
    bool tamam = true;
    tamam &= satir("50 mesajlık sayfa", olc(sayfaOku), olc(yalin(sayfaMetni)));
    {
        const Json z = Json::parse(onyuklemeMetni);
        const TeamsBootstrap b = TeamsBootstrap::fromJson(azAlan(z, "data"));
        std::printf("önyükleme: %lld kişi, %lld grup, %lld proje, %lld bayt\n", qint64(b.contacts.size()),
                    qint64(b.groups.size()), qint64(b.projects.size()), qint64(onyukleme.size()));
    }
    tamam &= satir("önyükleme (300 / 50 / 50)", olc(onyuklemeOku), olc(yalin(onyuklemeMetni)));

    // The counter: the first answer sets the count, the next 20 bring the same.
    Kapsayici oturum(auth.kapsayici, nullptr);
    TeamsOkunmamis sayac(oturum);
    Rozet rozet(sayac);
    rozet.resize(24, 24);
    rozet.show();
    tarvix::test::bekle(sayac.yenile(), 20000);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200)
        QCoreApplication::processEvents();
    const int once = rozet.boyama;
    for (int i = 0; i < 20; ++i) {
        tarvix::test::bekle(sayac.yenile(), 20000);
        t.start();
        while (t.elapsed() < 30)
            QCoreApplication::processEvents();
    }
    const int boyama = rozet.boyama - once;
    std::printf("sayaç: 20 değişmeyen yanıt (%d okunmamış), rozet %d kez boyandı   %s\n", sayac.deger(),
                boyama, boyama == 0 ? "karşılandı" : "KARŞILANMADI");
    tamam &= boyama == 0;
    return toplam > 0 && tamam ? 0 : 2;
}
