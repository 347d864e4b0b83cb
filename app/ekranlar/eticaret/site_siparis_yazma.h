#pragma once

// The order screens' writes on the modules' one uncertain-write flow: a status change (the buyer
// is told by SMS and e-mail), a cancel, a re-shipment and its steps, the shipping expense. Each
// keeps its attempt in the module's pending file ("eticaret") before it is sent, under the path it
// goes to; an answer that was lost leaves it open until the user confirms it, the read-back finds
// it, or the same body goes again under the same id. Nothing is resent by itself.

#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <memory>
#include <optional>

namespace tarvix {

class DpxDugme;
class DpxFormDurumu;
class EtAktarim;
class Kapsayici;

using SsYazmaAkisi = YazmaAkisi<Json, EtHata>;

// The signed-in user's pending web store writes; a store without a file when nobody is signed in.
std::shared_ptr<BekleyenYazmalar> ssBekleyenDosyasi(Kapsayici &oturum);

// A flow for the writes to that path (the key of its pending record: the path and, for a
// re-shipment, its id), taking up a write left open there by an earlier visit. geriOku reads back
// whether the body is stored (none: not found); without it only the user settles an open write.
SsYazmaAkisi *ssYazmaAkisi(Kapsayici &oturum, const QString &yol, const QString &anahtar,
                           SsYazmaAkisi::Sonuclandirma geriOku, QObject *ust);
// The send of a body to that path under the id the flow gives.
SsYazmaAkisi::Gonderim ssGonderim(const EtAktarim *aktarim, QString yol, Json govde);
const EtAktarim &ssAktarim(Kapsayici &oturum);

// The band of an open write: the flow's text and the only ways on (read back, confirm it was
// stored, the same body again under its id). Hidden while nothing is open. The modules' band over
// one of these flows.
class SsBelirsizBandi : public BelirsizBant {
    Q_OBJECT
public:
    // sonra: after the write settled one way or the other (the owner reloads).
    SsBelirsizBandi(SsYazmaAkisi *akis, std::function<void()> sonra, QWidget *ust = nullptr);
    void yenile();
    DpxDugme *tekrarDugmesi() const { return dugmeler().value(2); }
    DpxDugme *kaydedildiDugmesi() const { return dugmeler().value(1); }

private:
    QPointer<SsYazmaAkisi> akis_;
    std::function<void()> sonra_;
};

// What a write on its flow came to: stored (with the answer), open (the band tells it), or refused
// with a text to show.
struct SsYazmaSonucu {
    bool tamam = false;
    bool belirsiz = false;
    QString hata{};
    Json zarf{};
    // The server's message of a stored write, trimmed.
    QString mesaj() const;
};
QCoro::Task<SsYazmaSonucu> ssYaz(QPointer<SsYazmaAkisi> akis, Json govde, SsYazmaAkisi::Gonderim gonderim);
// The same write as an editor window's save, on the one editor save over its state: busy while it
// goes, a save that runs or an editor that is done sends nothing (none). The refusal is the
// editor's to show, an open write the band's (its "Durumu sor" reads it back when asked).
QCoro::Task<std::optional<SsYazmaSonucu>> ssKaydet(DpxFormDurumu &durum, QPointer<SsYazmaAkisi> akis,
                                                   Json govde, SsYazmaAkisi::Gonderim gonderim);

} // namespace tarvix
