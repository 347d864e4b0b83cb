#pragma once

// The contract creates on the modules' uncertain-write flow: a new contract ("sozlesme:yeni"),
// a quote converted ("sozlesme:donustur:<quote id>"), a clause added or copied from the library
// ("madde:<contract id>:…"). The attempt is in the quote module's pending file ("teklif") before
// it goes; its request id ("X-Istek-Kimligi") is kept while the same input is sent again after an
// open outcome, so the server answers the first result instead of making a second contract or
// clause; a changed input drops the open attempt and goes under a new id. The screens' deletions
// ("sil:<path>:<record id>") go the same way: a second press after a lost answer is the resend.
// Nothing is resent by itself. A create whose intent was made with a read-back (the definitions' new bank) is
// a creating flow: a changed input first settles the open attempt by reading it back, and a create found
// stored makes nothing more. One per session.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;
class TeklifHata;
class TeklifIstemci;
// The flow and the error record are only named here (yazma_akisi.h, teklif_hata.h), so the
// screens that only send through these writes do not rebuild with the error record.
template <class T, class E> class YazmaAkisi;

using SzOlusturmaAkisi = YazmaAkisi<Json, TeklifHata>;

class SzYazmalar : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit SzYazmalar(Kapsayici &oturum);
    ~SzYazmalar() override;

    static QString yeniNiyeti() { return QStringLiteral("sozlesme:yeni"); }
    static QString donusturNiyeti(qint64 teklifId) {
        return QStringLiteral("sozlesme:donustur:%1").arg(teklifId);
    }
    static QString maddeNiyeti(qint64 sozlesmeId, const QString &tur) {
        return QStringLiteral("madde:%1:%2").arg(sozlesmeId).arg(tur);
    }
    // A record's deletion (its path and id): one request id per deletion while its outcome is open.
    static QString silmeNiyeti(const QString &yol, const QString &kayit) {
        return QStringLiteral("sil:%1:%2").arg(yol, kayit);
    }

    // Posts govde to yol under the intent's flow: the accepted envelope, or the module's failure
    // (belirsiz when the outcome is open). belgeGerekir: an accepted answer without
    // "data"."belge_id" is open too (the server may have made it).
    QCoro::Task<Json> yaz(QString niyet, QString yol, Json govde, bool belgeGerekir);
    // The same, for a write whose answer is only its message.
    static QCoro::Task<QString> mesajla(SzYazmalar *yazmalar, QString niyet, QString yol, Json govde);

    // The read-back of an open create, given the body the flow holds (also one taken up from the
    // pending file): the envelope its write would have answered when the server holds what it
    // made, none when not; throws when it cannot tell.
    using GeriOkuma = std::function<QCoro::Task<std::optional<Json>>(QString islemId, Json govde)>;
    // The send of govde to yol under the id the flow gives it.
    using Gonderim = std::function<QCoro::Task<Json>(QString islemId)>;

    // The send of a stored body (an attempt taken up from the pending file), for a write that is
    // no JSON post.
    using GonderimUret = std::function<Gonderim(const Json &govde)>;

    // The intent's flow, made on first use (an attempt the pending file holds is taken up as open,
    // sent again by uret when given, else as JSON to yol); made with geriOku it is a creating flow
    // read back by it.
    SzOlusturmaAkisi &akis(const QString &niyet, const QString &yol, bool belgeGerekir,
                           GeriOkuma geriOku = {}, GonderimUret uret = {});
    Gonderim gonderim(const QString &yol, Json govde, bool belgeGerekir = false) const;
    bool acik(const QString &niyet) const;
    // The quotes whose conversion an earlier run left open in the pending file and this session
    // has not sent again, for the contract list to find them in what it reads (this session's own
    // open conversion is settled by its resend, whose answer names the contract).
    QList<qint64> oncekiDonusumler() const;
    // The contract list read the quote and found its open conversion stored or still open (the
    // shared flow's okunanlaSonuclandir over the intent's flow, taken up from the file first).
    QCoro::Task<bool> donusumOkundu(qint64 teklifId, QString yol, bool yazilmis);
    // The user found the intent's open attempt stored.
    QCoro::Task<> kaydedildiSay(QString niyet);

private:
    Kapsayici &oturum_;
    std::shared_ptr<BekleyenYazmalar> dosya_;
    QHash<QString, SzOlusturmaAkisi *> akislar_;
};

SzYazmalar &szYazmalar(Kapsayici &oturum);

} // namespace tarvix
