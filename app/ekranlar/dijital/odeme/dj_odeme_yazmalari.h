#pragma once

#include "app/ekranlar/dijital/dj_kayit_akisi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DijitalIstemci;
class Kapsayici;
struct DjOdeme;

// The kinds of money write on a payment, each under its own key of the module's pending file:
// a save ("odeme:<id>", a new one "odeme:yeni"), a collection ("tahsil:<id>") and a delete
// ("odeme-sil:<id>").
enum class DjOdemeYazmaTuru { kaydet, tahsil, sil };

struct DjOdemeAnahtari {
    DjOdemeYazmaTuru tur = DjOdemeYazmaTuru::kaydet;
    qint64 id = 0; // 0: a new payment

    QString metin() const;
    static std::optional<DjOdemeAnahtari> oku(const QString &anahtar);
    static DjOdemeAnahtari kayit(qint64 id) { return {DjOdemeYazmaTuru::kaydet, id}; }
    static DjOdemeAnahtari tahsil(qint64 id) { return {DjOdemeYazmaTuru::tahsil, id}; }
    static DjOdemeAnahtari sil(qint64 id) { return {DjOdemeYazmaTuru::sil, id}; }
};

// What the read-back of an open payment write finds among the client's payments: a save is
// stored when a record holds every value sent (an edit: the record of its id), a collection when
// the record is collected, a delete when the record is gone. An edited or collected record that
// is gone cannot tell.
enum class DjOdemeBulgusu { yazilmis, yazilmamis, bilinmiyor };
DjOdemeBulgusu djOdemeBulgusu(DjOdemeYazmaTuru tur, const Json &govde, const QList<DjOdeme> &odemeler);
bool djOdemeGovdeyeUyar(const Json &govde, const DjOdeme &kayit);

// The session's payment writes, one flow per key for the session, so a write left open in a
// window that closed is still held (and shown by the payments screen) and a window opened again
// for the same payment takes it up. Each flow keeps its record in the module's pending file
// before the first send, is never resent by itself and reads its outcome back from the client's
// payments. A flow met for the first time takes up the record the file holds for its key.
class DijitalOdemeYazmalari : public QObject {
    Q_OBJECT
public:
    using Akis = DjKayitAkisi;
    static constexpr bool kOturumaAit = true;

    explicit DijitalOdemeYazmalari(Kapsayici &oturum);
    ~DijitalOdemeYazmalari() override;

    Akis &akis(const DjOdemeAnahtari &anahtar);
    // The keys whose write is open (or is being sent again after an open outcome): the flows'
    // and those the pending file holds (taken up here).
    QStringList acikAnahtarlar();
    // What the key's write was about, for the screen's band ("Ada Kafe · 1.250 ₺").
    QString aciklama(const QString &anahtar);

    // The send of a body of that kind under the id the flow hands over.
    static std::function<QCoro::Task<DjKayit>(QString)> gonderim(const DijitalIstemci &istemci,
                                                                 DjOdemeYazmaTuru tur, const Json &govde);

Q_SIGNALS:
    // A flow changed; anahtar names it.
    void degisti(const QString &anahtar);

private:
    Kapsayici &oturum_;
    QHash<QString, Akis *> akislar_;
};
DijitalOdemeYazmalari &dijitalOdemeYazmalari(Kapsayici &oturum);

} // namespace tarvix
