#pragma once

// The late-cancellation list's records: its query with the request it makes, one page as the
// server sends it, one row, and the view the card shows (searched and paged on this computer
// while a search runs or when the server does not page).

#include "app/tarvix_shared/core/json_fwd.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace tarvix {

struct SkIptalSorgusu {
    static constexpr int kSayfaBoyu = 50;
    static constexpr int kAramaAdedi = 500;

    int gun = 30;
    QString pazaryeri{};
    bool sadecePaketli = false;
    QString q{};
    int sayfa = 1;
    int sayfaBoyu = kSayfaBoyu;

    struct Degisim {
        std::optional<int> gun{};
        std::optional<QString> pazaryeri{};
        std::optional<QString> q{};
        std::optional<bool> sadecePaketli{};
    };
    // The named fields changed (the others kept) at that page.
    SkIptalSorgusu kopya(const Degisim &d, int sayfa) const;
    bool aramali() const { return !q.trimmed().isEmpty(); }
    // The request's query: a search asks for one page of 500 rows, searched here.
    QList<std::pair<QString, QString>> parametreler() const;

    bool operator==(const SkIptalSorgusu &o) const {
        return gun == o.gun && pazaryeri == o.pazaryeri && sadecePaketli == o.sadecePaketli && q == o.q &&
               sayfa == o.sayfa;
    }
};
size_t qHash(const SkIptalSorgusu &s, size_t tohum = 0);

struct SkIptalSatiri {
    QString pazaryeri;
    QString pazaryeriAdi;
    QString siparisNo;
    QString alici;
    QString kargoTakip;
    QString durumEtiket;
    QString durumHam;
    QString tarih;
    bool paketlendi = false;
    QString paketDurum;
    QString paketBitis;
    bool rafaDondu = false;

    static SkIptalSatiri json(const Json &m);
    // An empty text matches every row; else the order number, recipient or tracking, lower-cased.
    bool aramayaUyar(const QString &metin) const;
    QString anahtar() const { return pazaryeri + QLatin1Char('|') + siparisNo; }
};

// A channel named in "kapsam_disi".
struct SkKanal {
    QString ad;
};

struct SkIptalSayfasi {
    qint64 toplam = 0;
    qint64 paketlenmis = 0;
    QMap<QString, qint64> kanalSayilari;
    QList<SkIptalSatiri> iptaller;
    QList<int> gunSecenekleri;
    QList<SkKanal> kapsamDisi;
    int sayfa = 1;
    int sayfaSayisi = 1;
    bool sunucuSayfali = false;
    qint64 filtreToplam = 0;
    bool kesildi = false;
    QStringList kesilenKanallar;
    qint64 tavan = 0;

    static SkIptalSayfasi json(const Json &veri);
};

struct SkListeGorunumu {
    QList<SkIptalSatiri> satirlar;
    int sayfa = 1;
    int sayfaSayisi = 1;
    qint64 toplam = 0;
    // A search ran over a server page that did not hold every match.
    bool aramaKesik = false;

    static SkListeGorunumu hesapla(const SkIptalSayfasi &sayfa, const SkIptalSorgusu &sorgu);
};

} // namespace tarvix
