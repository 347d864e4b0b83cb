#pragma once

// A quote's copy and new revision on the modules' one uncertain-write flow. Each create of a
// document is one flow per action and document ("kopya:<id>", "revizyon:<id>"), held by the
// session rather than the list: while its outcome is open the next "Kopyala" or "Yeni revizyon"
// on that document, from any list, sends the same body under the same id, which is the client key
// the server deduplicates by ("istemci_anahtari"), so the first document comes back flagged as a
// duplicate instead of a second one being made. The attempt is in the module's pending file
// ("teklif") before it is sent, and is taken up again as open after a crash. A definite answer
// ends it, so two deliberate copies stay two clicks.

#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/tkl_belge.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace tarvix {

class Kapsayici;

using TklOlusturmaAkisi = YazmaAkisi<TeklifYeniBelge, TeklifHata>;

class TklOlusturmaAkislari : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    enum class Tur { kopya, revizyon };

    explicit TklOlusturmaAkislari(Kapsayici &oturum);
    ~TklOlusturmaAkislari() override;

    static QString niyet(Tur tur, qint64 belgeId);
    // The body the flow compares: the action and the document.
    static Json govde(Tur tur, qint64 belgeId);

    // The flow of the action on the document, made on first use with the pending file.
    TklOlusturmaAkisi &akis(Tur tur, qint64 belgeId);
    // The send of a body under the client key it is given.
    TklOlusturmaAkisi::Gonderim gonderim(const Json &govde);
    // The attempts the pending file holds (after a crash), taken up as open; how many.
    int bekleyenleriYukle();
    // The documents whose action has an open outcome.
    bool acik(Tur tur, qint64 belgeId) const;

private:
    Kapsayici &oturum_;
    std::shared_ptr<BekleyenYazmalar> dosya_;
    QHash<QString, TklOlusturmaAkisi *> akislar_;
};

TklOlusturmaAkislari &tklOlusturmaAkislariProvider(Kapsayici &oturum);

} // namespace tarvix
