/*
 * Holds back leaving a dirty form until the user agrees. Route moves arrive through birakilsinMi
 * and closes through kapatmaIzni; both refuse at once and start sorVeGit, which carries out the
 * held action after a yes. ayrilabilirMi only returns the answer and leaves birak to its caller.
 * birakildi_ stops all asking until yenidenBekle, and soruAcik_ allows one question at a time.
 */
#include "app/ekranlar/ortak/form_bekcisi.h"

#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_form_karti.h"
#include "app/kit/dpx_onay.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QWidget>

namespace tarvix {

FormBekcisi::FormBekcisi(Kapsayici *oturum, QWidget *baglam, QObject *ust)
    : QObject(ust), oturum_(oturum), baglam_(baglam) {}

FormBekcisi::~FormBekcisi() = default;

bool FormBekcisi::kirli() const {
    return kirli_ || (kirliMi_ && kirliMi_());
}

void FormBekcisi::kirliAyarla(bool kirli) {
    kirli_ = kirli;
    bekciyiKur();
}

void FormBekcisi::kirliIslevAyarla(std::function<bool()> kirliMi) {
    kirliMi_ = std::move(kirliMi);
    bekciyiKur();
}

void FormBekcisi::bekciyiKur() {
    // A flag stands on the route only while it is up; a function that is asked stands for the
    // form's whole life.
    const bool gerek = !birakildi_ && (kirli_ || kirliMi_);
    // Acting only on a change keeps repeated calls from adding the guard twice.
    if (gerek == bekciVar_ || !oturum_)
        return;
    bekciVar_ = gerek;
    SeciliRota &rota = oturum_->al<SeciliRota>();
    if (gerek)
        rota.bekciEkle(this, [this](const QString &yeni) { return birakilsinMi(yeni); });
    else
        rota.bekciKaldir(this);
}

void FormBekcisi::birak() {
    birakildi_ = true;
    bekciyiKur();
}

void FormBekcisi::yenidenBekle() {
    birakildi_ = false;
    bekciyiKur();
}

bool FormBekcisi::birakilsinMi(const QString &yeni) {
    if (birakildi_ || !kirli())
        return true;
    // Asked once, however often the user tries while the question is open; agreeing moves the
    // route where this attempt pointed.
    QPointer<Kapsayici> oturum = oturum_;
    // The route stays put for now. The session is held weakly because it may end before the
    // answer.
    sorVeGit([oturum, yeni] {
        if (oturum)
            ekranaGit(*oturum, yeni);
    });
    return false;
}

bool FormBekcisi::kapatmaIzni(std::function<void()> kapat) {
    if (birakildi_ || !kirli())
        return true;
    sorVeGit(std::move(kapat));
    return false;
}

QCoro::Task<bool> FormBekcisi::ayrilabilirMi() {
    if (birakildi_ || !kirli())
        co_return true;
    QPointer<FormBekcisi> ben(this);
    const bool tamam = co_await sor();
    // An answer that comes after the guard is gone counts as a no.
    co_return ben &&tamam;
}

QCoro::Task<> FormBekcisi::sorVeGit(std::function<void()> devam) {
    QPointer<FormBekcisi> ben(this);
    const bool tamam = co_await sor();
    if (!ben || !tamam)
        co_return;
    // Let go first: a route move in devam would otherwise meet this guard again and be held.
    birak();
    // Copied because devam may close the window and destroy this guard with it.
    const auto ayrildi = ayrildi_;
    if (devam)
        devam();
    if (ayrildi)
        ayrildi();
}

QCoro::Task<bool> FormBekcisi::sor() {
    // A second try reads as a no and its action is dropped: click A, then B while the question is
    // open, and agreeing goes to A.
    if (soruAcik_)
        co_return false;
    QPointer<FormBekcisi> ben(this);
    soruAcik_ = true;
    bool tamam = false;
    if (soru_) {
        QCoro::Task<bool> soru = soru_();
        tamam = co_await std::move(soru);
    } else {
        DpxOnayAyari ayar;
        ayar.metin = metin_;
        ayar.maddeler = {QStringLiteral("Ayrılırsanız bu değişiklikler kaybolur."), ipucu_};
        ayar.tehlike = true;
        tamam = co_await dpxOnay(baglam_, QStringLiteral("Kaydedilmemiş değişiklikler var"),
                                 QStringLiteral("Kaydetmeden ayrıl"), ayar);
    }
    // No member may be touched once the form has gone during the question.
    if (!ben)
        co_return false;
    soruAcik_ = false;
    co_return tamam;
}

FormBekcisi *formBekcisiKur(Kapsayici &oturum, DpxFormCercevesi *cerceve) {
    auto *bekci = new FormBekcisi(&oturum, cerceve, cerceve);
    // The signal reports only later changes, so the current state is taken over here.
    bekci->kirliAyarla(cerceve->kirli());
    QObject::connect(cerceve, &DpxFormCercevesi::kirliDegisti, bekci, &FormBekcisi::kirliAyarla);
    return bekci;
}

void formKartinaBagla(FormBekcisi *bekci, DpxFormKarti *kart) {
    const QPointer<FormBekcisi> b(bekci);
    kart->kapatmaBekcisiAyarla([b](std::function<void()> ayril) {
        if (!b)
            return true;
        return b->kapatmaIzni([b, ayril = std::move(ayril)] {
            if (ayril)
                ayril();
            // sorVeGit has let the form go by now; without this, new input in the card would go
            // unguarded.
            if (b)
                b->yenidenBekle();
        });
    });
}

FormBekcisi *formBekcisiKur(Kapsayici *oturum, DpxFormKarti *kart) {
    auto *bekci = new FormBekcisi(oturum, kart, kart);
    const QPointer<DpxFormKarti> k(kart);
    // A hidden card counts as clean, so its leftover input holds no route move.
    bekci->kirliIslevAyarla([k] { return k && k->isVisible() && k->kirli(); });
    formKartinaBagla(bekci, kart);
    return bekci;
}

} // namespace tarvix
