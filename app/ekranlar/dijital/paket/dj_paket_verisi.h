#pragma once

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace tarvix {

class DijitalIstemci;
class Kapsayici;

// The agreements' list reply: the client agreements and the templates in reply order, and the
// server's collection-state labels.
struct DjPaketListesi {
    QList<DjPaket> anlasmalar, sablonlar;
    DjSozluk tahsilatDurumlari;
    static DjPaketListesi json(const Json &veri);
};

// What the agreements screen shows, read as one: the list, the clients an agreement may go to
// (name, id; in reply order, ids above 0 only) and the collection labels (the server's, else the
// built-in four).
struct DjPaketVerisi {
    DjPaketListesi liste;
    QList<std::pair<QString, qint64>> cariler;
    DjSozluk tahsilatEtiketleri;
    static DjPaketVerisi json(const Json &veri);
};

// The summary over the active agreements: their count, their monthly fees, those whose
// collection is not complete and, of those, the overdue ones.
struct DjPaketOzeti {
    qint64 aktif = 0, acik = 0, geciken = 0;
    double aylik = 0;
    static DjPaketOzeti hesapla(const QList<DjPaket> &anlasmalar);
    // "anlaşma", or "anlaşma · 2 gecikti".
    QString acikBirimi() const;
};

// The agreement states ("aktif", "pasif", "iptal") with their labels, in order.
const DjSozluk &djAnlasmaDurumlari();
// The filter's chips: "Tümü (n)" and each state with its count.
QList<std::pair<QString, QString>> djPaketSuzgecleri(const QList<DjPaket> &anlasmalar);
// The kit's pill key of an agreement state and of a collection state.
QString djAnlasmaPilAnahtari(const QString &durum);
QString djTahsilatPilAnahtari(const QString &durum);

// A date text of an agreement: none when blank, beginning with "0000" or unreadable.
std::optional<QDate> djPaketTarihi(const QString &metin);
// "07.03.2025", empty when unreadable.
QString djPaketGun(const QString &metin);
// An active agreement whose end day is before today (an end of today is not expired).
bool djPaketSuresiDoldu(const DjPaket &paket, const QDate &bugun);
// The whole record sent again with another state (every key present, dates re-written).
Json djPaketGovdesi(const DjPaket &paket, const QString &durum);

// A record holds what a save sent: the same name, client, fee, limit and state.
bool djPaketGovdeyeUyar(const Json &govde, const DjPaket &paket);

// GET "/dijital/paketler" read into the screen's data; failures are the client's DjHata.
QCoro::Task<DjPaketVerisi> paketVerisi(const DijitalIstemci &istemci);

// The session's agreements read (under 0), dropped when no screen watches it.
TARVIX_OTURUM_SAGLAYICISI(DijitalPaketSaglayici, dijitalPaketProvider, SaglayiciAilesi<int, DjPaketVerisi>);

} // namespace tarvix
