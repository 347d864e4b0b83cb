#pragma once

// The body of a finance write window, the part the cash and bank, cheque and payment windows
// share around their own fields: the editor window (DpxFormPenceresi) it stands in with the
// result it hands back, the general error line and, for a body that writes on the uncertain-write
// flow (FinYazici), the open write's band with its "stored" and "send again" and what each
// outcome of a send does: stored closes with the answer, open leaves the band, a changed write
// waits for the open one, a refusal shows its reasons and frees the form. A send and a resend are
// the editor's one save (FormKaydi): the editor is busy until the writer has read the open
// outcome back.

#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/fin_yazici.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

// A window opened from a row's menu finds the focus outside it: the body takes it once the
// window is on screen, unless something inside the window has it by then.
void finOdagiIceAl(QWidget *govde, QWidget *pencere);

// A step of the writer as the one save's write: the result once stored, none otherwise; what the
// step came to goes into ne.
template <class T>
QCoro::Task<std::optional<T>> finYazmaAdimi(QCoro::Task<FinYaziciTemeli::Sonuc> adim,
                                            QPointer<FinYazici<T>> yazici,
                                            std::shared_ptr<std::optional<FinYaziciTemeli::Sonuc>> ne) {
    const FinYaziciTemeli::Sonuc s = co_await std::move(adim);
    *ne = s;
    if (s != FinYaziciTemeli::Sonuc::kaydedildi || !yazici)
        co_return std::nullopt;
    co_return yazici->sonuc().value_or(T{});
}

// T: what a save answers, handed to the caller in `sonuc` (finGovdePenceresi).
template <class T> class FinGovde : public QWidget {
public:
    DpxFormPenceresi *pencere = nullptr;
    std::shared_ptr<std::optional<T>> sonuc = std::make_shared<std::optional<T>>();

    // The editor window it stands in: the fields go under their body keys.
    virtual void pencereyeKoy(DpxFormPenceresi *cerceve) {
        pencere = cerceve;
        alanlariKaydet();
    }
    // The general error shown; empty when none is.
    QString genelHata() const { return hataNotu_ && !hataNotu_->isHidden() ? hataNotu_->metin() : QString(); }

protected:
    FinGovde(int aralik, QWidget *ust) : QWidget(ust) { kok_ = dpxDikeyDuzen(this, aralik); }

    virtual void alanlariKaydet() = 0;
    // The field errors by body key, on the window when it stands in one.
    void hatalariAyarla(const QList<std::pair<QString, QString>> &h) {
        if (pencere)
            pencere->alanHatalariAyarla(h);
    }
    void hataKaldir(const QString &anahtar) {
        if (pencere)
            pencere->alanHatasiKaldir(anahtar);
    }
    void hataNotuKoy() {
        hataNotu_ = finGenelHataNotu(this);
        kok_->addWidget(hataNotu_);
    }
    void genelHataAyarla(const QString &m) {
        hataNotu_->ayarla(m, FinNotTuru::tehlike);
        hataNotu_->setVisible(!m.isEmpty());
    }
    // Saved: the answer goes to the caller and the window closes.
    void bitir(T s) {
        *sonuc = std::move(s);
        if (pencere)
            pencere->bitir(true);
        else
            dpxDiyalogKapat(this, true);
    }

    QVBoxLayout *kok_;
    FinNot *hataNotu_ = nullptr;
};

template <class T> class FinYazmaGovdesi : public FinGovde<T> {
public:
    bool mesgul() const { return yazici_->mesgul(); }
    FinYazici<T> &yazici() const { return *yazici_; }

protected:
    struct Metinler {
        // The band's text for an open write an earlier window or run left.
        QString onceki;
        // The error while another write waits for the open one.
        QString bekliyor;
    };

    // The body takes the writer over.
    FinYazmaGovdesi(FinYazici<T> *yazici, Metinler metinler, int aralik, QWidget *ust)
        : FinGovde<T>(aralik, ust), yazici_(yazici), metinler_(std::move(metinler)) {
        yazici_->setParent(this);
        QObject::connect(yazici_, &FinYaziciTemeli::degisti, this, [this] { bandiCiz(); });
    }

    // Draws the body again from its values and the writer's state.
    virtual void yenile() = 0;
    // Before a send: the errors of the last one go.
    virtual void hatalariTemizle() { this->hatalariAyarla({}); }
    // Before the open write goes again: the body it sends, for the fields to show what is sent
    // rather than what was typed since.
    virtual void yenidenGonderilecek(const Json &) {}
    // A refusal of a send or a resend proves nothing was stored: the form is free again and the
    // server's reasons stand under their fields.
    virtual void reddiGoster(const FinHata &h) {
        this->genelHataAyarla(h.message());
        this->hatalariAyarla(h.hatalar());
    }

    // The open write's band where it stands in the body.
    void bantKoy() {
        bant_ = finBelirsizBant([this] { kaydedildi(); }, [this] { yeniden(); }, this);
        this->kok_->addWidget(bant_);
    }
    void bandiCiz() {
        const QString metin = yazici_->bantMetni(metinler_.onceki);
        // The open write read back (on opening, after a send): its ways on wait for the answer.
        if (bant_)
            finBandiGoster(bant_, metin, yazici_->mesgul() || yazici_->akis().sorguluyor());
        // An earlier run's write read back stored on opening: the window ends with it (on the
        // next turn, never inside the writer's own signal).
        if (yazici_->oncekiKaydedildi() && !oncekiBitti_) {
            oncekiBitti_ = true;
            if (const std::optional<Json> g = yazici_->acikGovde())
                oncekiBulundu(*g);
            QTimer::singleShot(0, this, [this] { this->bitir(yazici_->sonuc().value_or(T{})); });
        }
    }
    // The earlier run's write of that body was found stored: what the window's notice says of it.
    virtual void oncekiBulundu(const Json &) {}

    QCoro::Task<> gonder(Json govde) {
        QPointer<FinYazmaGovdesi> ben(this);
        FinYazici<T> *y = yazici_;
        Adim adim = [ben, y, govde = std::move(govde)] {
            ben->genelHataAyarla(QString());
            ben->hatalariTemizle();
            ben->yenile();
            return y->gonder(govde);
        };
        QCoro::Task<> kayit = kaydiCalistir(std::move(adim));
        co_await std::move(kayit);
    }
    QCoro::Task<> yeniden() {
        if (yazici_->mesgul())
            co_return;
        QPointer<FinYazmaGovdesi> ben(this);
        FinYazici<T> *y = yazici_;
        Adim adim = [ben, y] {
            if (const std::optional<Json> g = y->acikGovde())
                ben->yenidenGonderilecek(*g);
            return y->yenidenGonder();
        };
        QCoro::Task<> kayit = kaydiCalistir(std::move(adim));
        co_await std::move(kayit);
    }
    // The user says it was stored: the window closes without an answer of its own.
    QCoro::Task<> kaydedildi() {
        QPointer<FinYazmaGovdesi> ben(this);
        co_await yazici_->kaydedildiSay();
        if (ben && this->pencere)
            this->pencere->bitir(QVariant());
        else if (ben)
            dpxDiyalogKapat(this);
    }
    void sonuclandir(FinYaziciTemeli::Sonuc s) {
        bandiCiz();
        switch (s) {
        case FinYaziciTemeli::Sonuc::kaydedildi:
            this->bitir(yazici_->sonuc().value_or(T{}));
            return;
        case FinYaziciTemeli::Sonuc::bekliyor:
            this->genelHataAyarla(metinler_.bekliyor);
            return;
        case FinYaziciTemeli::Sonuc::belirsiz:
            return;
        case FinYaziciTemeli::Sonuc::reddedildi:
            break;
        }
        yenile();
    }

    FinYazici<T> *yazici_;
    BelirsizBant *bant_ = nullptr;

private:
    using Kayit = FormKaydi<T, FinHata>;
    using Adim = std::function<QCoro::Task<FinYaziciTemeli::Sonuc>()>;

    // The editor's state the save runs on: the window's, else the body's own (a body tried
    // without a window).
    DpxFormDurumu &durum() {
        if (this->pencere)
            return this->pencere->durum();
        if (!kendiDurumu_)
            kendiDurumu_ = new DpxFormDurumu(this);
        return *kendiDurumu_;
    }

    // A step of the writer on the one save: the writer reads the open outcome back itself, and
    // the band is the body's own; a refusal shows the body's way.
    QCoro::Task<> kaydiCalistir(Adim adim) {
        QPointer<FinYazmaGovdesi> ben(this);
        auto ne = std::make_shared<std::optional<FinYaziciTemeli::Sonuc>>();
        QPointer<FinYazici<T>> y(yazici_);
        typename Kayit::Yazma yazma = [adim = std::move(adim), y, ne] {
            QCoro::Task<FinYaziciTemeli::Sonuc> gorev = adim();
            return finYazmaAdimi<T>(std::move(gorev), y, ne);
        };
        typename Kayit::Ayar ayar{.akis = &yazici_->akis(),
                                  .hemenOku = false,
                                  .reddet = [ben](const QString &, const std::optional<FinHata> &h) {
                                      if (ben && h)
                                          ben->reddiGoster(*h);
                                  }};
        QCoro::Task<typename Kayit::Sonuc> kayit = Kayit::kaydet(durum(), std::move(yazma), std::move(ayar));
        const typename Kayit::Sonuc s = co_await std::move(kayit);
        if (ben && !s.gonderilmedi && *ne)
            sonuclandir(**ne);
    }

    Metinler metinler_;
    bool oncekiBitti_ = false;
    DpxFormDurumu *kendiDurumu_ = nullptr;
};

} // namespace tarvix
