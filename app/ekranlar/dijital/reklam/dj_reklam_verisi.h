#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace tarvix {

class DijitalIstemci;
class Kapsayici;

// One ad campaign record the agency keeps of a client's campaign on an ad platform.
struct DjReklam {
    qint64 id = 0, cariId = 0, platformId = 0, tiklama = 0, gosterim = 0, donusum = 0;
    QString cariAdi, platformAdi, platformRenk, kampanyaAdi, hedef, durum, baslangicTarihi, bitisTarihi,
        notlar;
    double reklamButcesi = 0, yonetimUcreti = 0, harcananButce = 0, ortTiklamaMaliyeti = 0;
    bool odemeAlindi = false, butceTahsil = false;

    static DjReklam json(const Json &v);
    // The platform's colour, blue when the record gives none.
    QColor platformRengi() const;
    // Spent over budget in percent, 0 without a budget.
    double harcamaOrani() const;
    // Not a draft nor cancelled, and a fee not paid or a budget not collected.
    bool tahsilatiAcik() const;
};

// The ads list reply: campaigns ("kampanyalar", else "items"), platforms, goal and status labels.
struct DjReklamListesi {
    QList<DjReklam> kampanyalar;
    QList<DjPlatform> platformlar;
    DjSozluk hedefler, durumlar;
    static DjReklamListesi json(const Json &veri);
};

// What the ads screen and its form show for one client filter: the list, the clients (name, id;
// ids above 0 only, reply order) and the goal and status labels (the server's, else built in).
struct DjReklamVerisi {
    DjReklamListesi liste;
    QList<std::pair<QString, qint64>> cariler;
    DjSozluk hedefEtiketleri, durumEtiketleri;
    static DjReklamVerisi json(const Json &veri);
    // The active platforms with an id, in reply order.
    QList<DjPlatform> aktifPlatformlar() const;
    bool cariVar(qint64 id) const;
};

// The summary tiles' figures over every campaign of the data.
struct DjReklamOzeti {
    qint64 aktif = 0, toplam = 0, acikTahsilat = 0;
    double aktifButce = 0, aktifHarcanan = 0;
    static DjReklamOzeti hesapla(const QList<DjReklam> &kampanyalar);
};

// A campaign's date: none when blank, beginning with "0000" or unreadable.
std::optional<QDate> djReklamTarihi(const QString &metin);
// 1.234.567 (a leading "-" for negatives).
QString djReklamSayi(qint64 n);
// "05.03.2025 → …", "— → 05.03.2025", empty without either date.
QString djReklamTarihAraligi(const DjReklam &r);

// A record holds what a save sent: the same client, platform, name, budget, spend and clicks.
bool djReklamGovdeyeUyar(const Json &govde, const DjReklam &reklam);

// GET "/dijital/reklamlar" ("cari_id" only above 0) read into the screen's data.
QCoro::Task<DjReklamVerisi> reklamVerisi(const DijitalIstemci &istemci, qint64 cariId);

// The session's ads read per client filter, dropped when no screen watches it.
TARVIX_OTURUM_SAGLAYICISI(DijitalReklamSaglayici, dijitalReklamProvider,
                          SaglayiciAilesi<qint64, DjReklamVerisi>);

} // namespace tarvix
