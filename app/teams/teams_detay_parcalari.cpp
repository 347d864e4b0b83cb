/*
 * Builds the small widgets the detail views share and runs the two dialogues that lead to a
 * change. teamsEklenecekler passes the bootstrap's contacts to kisiSec; teamsOnayliIstek asks,
 * runs the request through teamsIste and has the bootstrap read again on success. After each wait
 * the latter goes on only once a QPointer shows its view still exists.
 */
#include "app/teams/teams_detay_parcalari.h"

#include "app/core/tema.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_yazi.h"
#include "app/teams/teams_kisi_secici.h"
#include "app/teams/teams_ogeler.h"
#include "app/teams/teams_provider.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace tarvix::teams {

void teamsMenuDoldur(QMenu *menu, const QList<TeamsMenuOgesi> &ogeler, QObject *baglam,
                     std::function<void(const QString &)> secildi) {
    for (const TeamsMenuOgesi &o : ogeler) {
        if (o.deger.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        DpxMenuOgesiAyari ayar;
        ayar.etiket = o.etiket;
        ayar.veri = o.deger;
        if (o.kirmizi)
            ayar.renk = QColor::fromRgba(Tema::Palet::kirmizi600);
        QAction *a = dpxMenuOgesiEkle(menu, ayar);
        // Copied because o refers into the caller's list, which may be gone when the entry is
        // chosen.
        const QString deger = o.deger;
        QObject::connect(a, &QAction::triggered, baglam, [secildi, deger] { secildi(deger); });
    }
}

QLabel *teamsEtiketi(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    QLabel *l = dpxPikselEtiketi(metin, piksel, agirlik, renk, ust);
    // QLabel would otherwise guess the format and could render a name holding tags as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QWidget *teamsDurumYeri(const std::optional<QString> &hata, std::function<void()> tekrar, QWidget *ust) {
    QWidget *durum = nullptr;
    if (hata) {
        durum = new TeamsHataGorunumu(*hata, std::move(tekrar), ust);
    } else {
        durum = new QWidget(ust);
        auto *s = new QVBoxLayout(durum);
        s->addStretch(1);
        s->addWidget(DpxDonenSimge::halka(durum), 0, Qt::AlignCenter);
        s->addStretch(1);
    }
    // Both variants get the same name, so a lookup need not know which one stands there. tekrar is
    // used by the error variant alone.
    durum->setObjectName(QStringLiteral("durum"));
    return durum;
}

DpxDugme *teamsEkleDugmesi(const QString &ad, bool mesgul, std::function<void()> eylem) {
    auto *e = new DpxDugme({.etiket = QStringLiteral("Ekle"),
                            .simge = Ikon{0xf234},
                            .eylem = std::move(eylem),
                            .ic = {8, 4, 8, 4}});
    e->setObjectName(ad);
    e->setEnabled(!mesgul);
    return e;
}

QCoro::Task<std::optional<QList<qint64>>> teamsEklenecekler(QWidget *baglam, Kapsayici &kapsayici,
                                                            QString baslik, QSet<qint64> haric) {
    QList<TeamsContact> kisiler;
    // Without bootstrap data the list stays empty and the question still opens.
    if (const auto b = teamsBootstrapProvider(kapsayici).izle().durum().deger)
        kisiler = b->contacts;
    std::optional<QList<qint64>> secilen = co_await kisiSec(baglam, baslik, haric, kisiler);
    // An empty choice becomes nullopt, so callers have a single "nothing to add" case.
    if (secilen && secilen->isEmpty())
        secilen.reset();
    co_return secilen;
}

QCoro::Task<bool> teamsOnayliIstek(QWidget *gorunum, Kapsayici &kapsayici, QString baslik, QString metin,
                                   QString onay, std::function<QCoro::Task<Json>()> istek, QString tamam) {
    const QPointer<QWidget> ben(gorunum);
    const bool evet = co_await onayIste(gorunum, baslik, metin, onay);
    if (!ben || !evet)
        co_return false;
    // istek is a by-value parameter, so whatever it captured stays in this frame until the request
    // ends.
    QCoro::Task<Json> is = istek();
    QCoro::Task<TeamsYanit<Json>> yanit = teamsIste(std::move(is));
    const TeamsYanit<Json> y = co_await yanit;
    // The view may have closed while the request ran; then neither the reload nor a message
    // follows, even if the request succeeded.
    if (!ben)
        co_return false;
    if (!y.deger) {
        bildir(gorunum, y.hata);
        co_return false;
    }
    teamsBootstrapProvider(kapsayici).yenile();
    bildir(gorunum, tamam);
    co_return true;
}

} // namespace tarvix::teams
