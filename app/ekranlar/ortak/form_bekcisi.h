#pragma once

// The leave guard of a form, over the selected route of the session (SeciliRota): while the form
// is dirty a guard stands on the route, so a move of the route (a sidebar click, a link, the
// palette) asks first. The user is asked once however often they try while the question is open;
// agreeing lets the form go and moves the route where it was asked to go. A reset of the route
// (sign-out) asks nothing. The form's own ways out (its "Vazgeç", the back arrow, closing its
// window) ask through the same question.
//
//   FormBekcisi *bekci = formBekcisiKur(oturum, cerceve);   // follows the frame's dirty flag
//   … on "Vazgeç":  if (co_await bekci->ayrilabilirMi()) { bekci->birak(); ekranaGit(…); }
//   … after a save: bekci->birak(); ekranaGit(…);

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

class DpxFormCercevesi;
class DpxFormKarti;
class Kapsayici;

class FormBekcisi : public QObject {
    Q_OBJECT
public:
    // Asks the user whether to leave; true: leave.
    using Soru = std::function<QCoro::Task<bool>()>;

    // baglam: the widget the question shows over (the form). Without a session (a window tried
    // alone) only the form's own ways out are guarded.
    FormBekcisi(Kapsayici *oturum, QWidget *baglam, QObject *ust = nullptr);
    ~FormBekcisi() override;

    // The question's first line ("Bu caride kaydetmediğiniz değişiklikler var.").
    void metinAyarla(QString metin) { metin_ = std::move(metin); }
    // The question's hint how to save (a page whose save buttons are not the form's footer).
    void ipucuAyarla(QString ipucu) { ipucu_ = std::move(ipucu); }
    // Another question in place of the kit's confirmation (tests).
    void soruAyarla(Soru soru) { soru_ = std::move(soru); }

    // The form's dirty flag, as it changes.
    void kirliAyarla(bool kirli);
    // Or asked whenever it matters, for a form that keeps no flag (its values against the ones it
    // opened with).
    void kirliIslevAyarla(std::function<bool()> kirliMi);
    bool kirli() const;

    // The form is left on purpose (saved, or the user agreed): no move is held any more.
    void birak();
    bool birakildi() const { return birakildi_; }
    // The form holds input again after it was let go (an editor that stays on its page, filled
    // anew): the guard stands again.
    void yenidenBekle();
    bool soruAcik() const { return soruAcik_; }

    // The form's own way out: true at once when it may go, else after the user agreed; false when
    // they did not, and at once while the question is open already.
    QCoro::Task<bool> ayrilabilirMi();
    // A window's close guard (DpxDiyalogAyari::kapatmaIzni): true when it may close now; else
    // false, the question asked, and kapat run when the user agrees.
    bool kapatmaIzni(std::function<void()> kapat);
    // Run after the user agreed to leave, whichever way was asked (a dialog that closes with it).
    void ayrilinca(std::function<void()> ayrildi) { ayrildi_ = std::move(ayrildi); }

private:
    void bekciyiKur();
    bool birakilsinMi(const QString &yeni);
    QCoro::Task<> sorVeGit(std::function<void()> devam);
    QCoro::Task<bool> sor();

    QPointer<Kapsayici> oturum_;
    QPointer<QWidget> baglam_;
    QString metin_ = QStringLiteral("Bu formda kaydetmediğiniz değişiklikler var.");
    QString ipucu_ =
        QStringLiteral("Kaydetmek için \"Vazgeç\"i seçip alttaki kaydet düğmesini kullanın (Ctrl+S).");
    Soru soru_;
    bool kirli_ = false;
    std::function<bool()> kirliMi_;
    bool birakildi_ = false;
    bool soruAcik_ = false;
    bool bekciVar_ = false;
    std::function<void()> ayrildi_;
};

// A guard that follows the frame's dirty flag, asks over the frame and goes with it.
FormBekcisi *formBekcisiKur(Kapsayici &oturum, DpxFormCercevesi *cerceve);

// The same for an editor card beside a list: the guard follows the card's dirty state, its Esc and
// "Vazgeç" ask the guard's question, and once the user agreed (the card then fills itself anew) the
// guard stands again. Without a session only the card's own ways out are guarded.
FormBekcisi *formBekcisiKur(Kapsayici *oturum, DpxFormKarti *kart);
// A guard the owner keeps already (one over several parts of a page) made the card's.
void formKartinaBagla(FormBekcisi *bekci, DpxFormKarti *kart);

} // namespace tarvix
