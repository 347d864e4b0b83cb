#pragma once

// The staff writes on the modules' uncertain-write flow, one flow per thing written, keyed by the
// write's path ("/personel/departman" for a new department, "/personel/pozisyon/7" for an edit,
// "/personel/departman/3/sil" for a delete). The attempt is in the module's pending file
// ("personel") before it goes; its request id ("X-Istek-Kimligi") is kept while the same body is
// sent again after an open outcome, so the server answers the first result instead of making a
// second department; a changed body drops the open attempt and goes under a new id. Nothing is
// resent by itself: the user's second press is the resend. One per session.

#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>

#include <memory>

namespace tarvix {

class Kapsayici;

using PrYazmaAkisi = YazmaAkisi<Json, PersonelHata>;

class PersonelYazmalar : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit PersonelYazmalar(Kapsayici &oturum);
    ~PersonelYazmalar() override;

    // Posts govde to yol on that path's flow: the accepted envelope; PersonelHata on failure,
    // belirsiz when the outcome is open (the attempt then stays for the same body's resend).
    QCoro::Task<Json> yaz(QString yol, Json govde);
    // The same, except that while the path's attempt is open a changed body is refused (the flow's
    // state error) instead of replacing it: a payout whose account or note changed waits until
    // the earlier one is settled, so money never goes out twice.
    QCoro::Task<Json> yazBekleterek(QString yol, Json govde);
    // The same, for a write whose answer is only its message (the server's when safe, else the
    // write's own).
    static QCoro::Task<QString> mesajla(PersonelYazmalar *yazmalar, PrYazim yazim);

    // The path's flow, made on first use (an attempt the pending file holds is taken up as open).
    PrYazmaAkisi &akis(const QString &yol);
    // The path's last attempt ended open.
    bool acik(const QString &yol) const;
    // The bodies of the open attempts by path: those of this session's flows and those the
    // pending file holds (an earlier run's), for a list to find the rows they touched.
    QHash<QString, Json> acikGovdeler() const;
    // The list read the path's thing and found the open attempt stored, stale or still open
    // (the shared flow's okunanlaSonuclandir over the path's flow, taken up from the file first).
    QCoro::Task<BekleyenDurumu> okunanla(QString yol, BekleyenDurumu durum);
    // The path's open attempt is an earlier run's, not sent again in this session (this
    // session's own is settled by its window's check state).
    bool oncekiOturumdan(const QString &yol) const;

private:
    PrYazmaAkisi::Gonderim gonderim(QString yol, Json govde);

    Kapsayici &oturum_;
    std::shared_ptr<BekleyenYazmalar> dosya_;
    QHash<QString, PrYazmaAkisi *> akislar_;
};

PersonelYazmalar &personelYazmalarProvider(Kapsayici &oturum);

// One write on the session's flows, reported on the screen by prIslem (the toast and a reload, or
// the error box). True when it was stored.
QCoro::Task<bool> prYazimla(QPointer<QWidget> ekran, Kapsayici &oturum, PrYazim yazim);

} // namespace tarvix
