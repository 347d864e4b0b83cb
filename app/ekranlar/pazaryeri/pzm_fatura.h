#pragma once

// An order's invoice from the hub without a window: what the preview says, how an issue or forward
// answer reads, and the approval's controller over the hub's write flow. The server issues and
// forwards; the desktop sends one request per approval under one id. An issue whose outcome is open
// (no answer, a gateway status, a 5xx, an unreadable 200, a "success" without an invoice) is kept in
// the hub's pending file under "pzm-fatura:<kanal>:<no>": until its status check settles it, every
// approval of that order takes it up under its stored id, so no invoice is ever sent under two ids.

#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;

// Issuing a new invoice, or forwarding the issued one to the marketplace. Both send the same request.
enum class PzmFaturaModu { kesim, iletim };

// The preview's environment is "production": the invoice is a real legal document.
bool pzmFaturaCanli(const PzmFaturaOnizleme &o);
// The document type's label, else its key.
QString pzmFaturaTipi(const PzmFaturaOnizleme &o);
// The info band under the preview: forwarded in the same request, or why not.
QString pzmFaturaIletimMetni(const PzmFaturaOnizleme &o);

// What an answered request came to, read as the invoice module reads its own issue: issued (or
// forwarded), taken into the e-invoice queue, answered "success" without an invoice to show for it
// (no usable answer: it may be issued, so it is checked, never resent blindly), or refused.
enum class PzmFaturaCikisi { kesildi, kuyrukta, dogrulanamadi, reddedildi };
PzmFaturaCikisi pzmFaturaCikisi(const PzmFaturaSonucu &s, PzmFaturaModu mod);

// The tone of one band of the approval window.
enum class PzmFaturaTonu { bilgi, uyari, tehlike, basari, notr };

struct PzmFaturaBandi {
    PzmFaturaTonu ton = PzmFaturaTonu::bilgi;
    QString metin{};
    bool doner = false;                            // a spinner beside it (something is in flight)
    bool sorgula = false;                          // carries "Durumu sorgula"
    QList<std::pair<QString, QString>> satirlar{}; // label rows under it (the failed steps)
};

// The band of an answered request (the stage basarili).
PzmFaturaBandi pzmFaturaSonucBandi(const PzmFaturaSonucu &s, PzmFaturaModu mod);

// The status check of the approval window: the order's detail read once, no retries.
QCoro::Task<PzmKontrol> pzmFaturaKontrol(PzmIstemci istemci, QString kanal, QString no, PzmFaturaModu mod);

// The pending file's key of an order's invoice write.
QString pzmFaturaAnahtari(const QString &kanal, const QString &no);
// The mode an open invoice write of the order was sent in, when the pending file holds one.
std::optional<PzmFaturaModu> pzmFaturaBekleyeni(const BekleyenYazmalar &dosya, const QString &kanal,
                                                const QString &no);

// A read of a channel's orders settles what it shows of the pending invoice writes: an issue's
// record whose order shows "kesildi" was stored and goes, so the order's next approval (a forward)
// does not take up the id and replay its first answer.
void pzmFaturaBekleyenleriSonuclandir(BekleyenYazmalar &dosya, const QString &kanal,
                                      const QList<PzmSiparisSatiri> &satirlar);

// The approval: the confirmation tick (issuing needs it), one flow and one request id for its whole
// life, the stage bands and the buttons' words. Made with the mode asked for; an open write of the
// order found in the pending file is taken up instead, in its own mode, under its own id.
class PzmFaturaOnayDenetleyici : public QObject {
    Q_OBJECT
public:
    using Akis = PzmYazmaAkisi<PzmFaturaSonucu>;

    PzmFaturaOnayDenetleyici(Kapsayici &oturum, QString kanal, QString no, PzmFaturaModu mod,
                             QObject *ust = nullptr, std::shared_ptr<BekleyenYazmalar> bekleyen = {});
    ~PzmFaturaOnayDenetleyici() override;

    Akis &akis() const { return *akis_; }
    PzmFaturaModu mod() const { return mod_; }
    const QString &kanal() const { return kanal_; }
    const QString &no() const { return no_; }
    // The write was taken up from the pending file (an earlier window left it open).
    bool devralindi() const { return devralindi_; }

    bool onay() const { return onay_; }
    bool onayGerekli() const { return mod_ == PzmFaturaModu::kesim; }
    // The tick takes input only while nothing is in flight and the outcome is not settled.
    bool onayDegistirilebilir() const;
    void onayla(bool evet);

    // The tick given where needed and the flow free to send.
    bool gonderebilir() const;
    bool kontrolEdilebilir() const { return akis_->kontrolEdilebilir(); }
    // Succeeded or verified: only "Kapat" is left.
    bool bitti() const;
    bool kapatilabilir() const { return akis_->kapatilabilir(); }
    bool mesgul() const { return !akis_->kapatilabilir(); }

    // Does nothing unless gonderebilir / kontrolEdilebilir. Never throw.
    QCoro::Task<> gonder();
    QCoro::Task<> kontrolEt();

    QString birincilEtiket() const;
    QString solEtiket() const;
    // The stage's bands, top to bottom, then the failed check's note.
    QList<PzmFaturaBandi> bantlar() const;

Q_SIGNALS:
    void degisti();

private:
    void akisKur();

    QString kanal_, no_;
    PzmFaturaModu mod_;
    PzmIstemci istemci_;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
    Akis *akis_ = nullptr;
    bool onay_ = false;
    bool devralindi_ = false;
};

} // namespace tarvix
