#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class DijitalIstemci;
class Kapsayici;
struct DjHata;
struct DjMedya;
struct DjTakvimAy;
struct DjYayinSonucu;
template <class T, class E> class YazmaAkisi;

// The composer's publish or edit on the one uncertain-write flow: one flow per composer, under
// "gonderi:yeni" or "gonderi:<id>" in the module's pending file (stored before the send, taken up
// as open when the composer opens again), never resent by itself. The request id stays while the
// body is the same and a changed body is refused while an outcome is open and cannot be read back.
// The read-back finds the post in the calendar: the month of its time for the accounts sent, with
// the same caption (and time, when scheduled); an edit, the post itself with the caption and time
// sent.
class DjGonderiYazmasi : public QObject {
    Q_OBJECT
public:
    using Akis = YazmaAkisi<DjYayinSonucu, DjHata>;

    DjGonderiYazmasi(Kapsayici &oturum, qint64 duzenleId, QObject *ust = nullptr);
    ~DjGonderiYazmasi() override;

    static QString anahtar(qint64 duzenleId);
    Akis &akis() { return *akis_; }
    QCoro::Task<std::optional<DjYayinSonucu>> gonder(Json govde);

    // What the calendar's month shows of a new post's body: a result per account found, none
    // when no account has it.
    static std::optional<DjYayinSonucu> takvimdeBul(const Json &govde, const DjTakvimAy &ay);

Q_SIGNALS:
    void degisti();

private:
    Kapsayici &oturum_;
    qint64 duzenleId_;
    Akis *akis_;
};

} // namespace tarvix
