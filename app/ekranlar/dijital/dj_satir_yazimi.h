#pragma once

// A row write of the agency's lists as the send of the row action (satirEylemi): the write goes
// under the session's request id for its key ("reklam-sil:<id>"), kept while its outcome is open
// (a lost reply, a 5xx, an unreadable 200) so that pressing again does the write once; a clear
// answer lets it go, and the next press is a new write.
//
//   ayar.gonder = [k, id] { return djSatirGonder(*k, QStringLiteral("reklam-sil:%1").arg(id),
//       [istemci, id](QString kimlik) { return istemci.reklamSil(id, std::move(kimlik)); }); };

#include "app/ekranlar/ortak/satir_eylemi.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace tarvix {

class Kapsayici;
class YazmaKimligi;
class DjHata;
struct DjKayit;

class DjSatirKimlikleri {
public:
    static constexpr bool kOturumaAit = true;
    explicit DjSatirKimlikleri(Kapsayici &) {}
    DjSatirKimlikleri() = default;

    std::shared_ptr<YazmaKimligi> al(const QString &anahtar);

private:
    QHash<QString, std::shared_ptr<YazmaKimligi>> kimlikler_;
};

using DjSatirGonderimi = std::function<QCoro::Task<DjKayit>(QString kimlik)>;

struct DjSatirBildirimi {
    // The answer's message titles the notice; false: the row action's own title always.
    bool sunucununMesaji = true;
    // The notice's second line read off the answer; empty: the row action's own.
    std::function<QString(const DjKayit &)> alt{};
    // The failure's text in place of the agency's own where the row words one itself (a 404);
    // empty: the agency's.
    std::function<QString(const DjHata &)> hataMetni{};
};

// The send under the key's id: stored (the notice's texts, the record as its answer), open
// (belirsiz) or refused, with the agency's text of the failure.
QCoro::Task<SatirYaniti> djSatirGonder(Kapsayici &oturum, QString anahtar, DjSatirGonderimi gonderim,
                                       DjSatirBildirimi bildirim = {});

} // namespace tarvix
