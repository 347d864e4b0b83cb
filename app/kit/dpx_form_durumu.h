#pragma once

#include "app/kit/dpx_form_alanlari.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QShortcut;
class QWidget;

namespace tarvix {

// What every editor holds whichever host shows it (a page's DpxFormCercevesi, a window's
// DpxFormPenceresi, a card beside a list, DpxFormKarti): the fields by key with the errors of a
// refused save, the dirty state, the busy state of a save, the outcome line, the leave guard and
// the keys. A host draws these its own way; the rules stay here, so an editor answers the same
// in each: Ctrl+S (and Ctrl+Enter where asked) saves unless a save runs, nothing can be saved
// or the editor is done; Esc asks to leave; leaving is refused while a save runs and goes
// through the guard while the editor is dirty.
// While a write's outcome is open (a band of it shows in the body) the body takes no input but
// the band's: the band's resend sends the open write's body, so an edit made meanwhile would be
// dropped without a word. The hold ends once the write is settled (stored, resent and stored,
// found not stored); a send that runs meanwhile (the resend) keeps it. What the editor had
// disabled of its own stays disabled.
class DpxFormDurumu : public QObject {
    Q_OBJECT
public:
    // Given a way out, true when it may be taken now; else false, and the way out taken later
    // when the user agreed.
    using KapatmaBekcisi = std::function<bool(std::function<void()> ayril)>;

    struct Tuslar {
        bool ctrlEnter = false;
        // Esc reports escBasildi; off where the host's own frame takes Esc (a dialog).
        bool esc = true;
    };

    // Marks the band of a write whose outcome is open (BelirsizBant sets it): true while its
    // showing holds the body; false where the band shows but changed input may go (the write was
    // found not stored).
    static constexpr const char *kBelirsizBant = "dpxBelirsizBant";

    explicit DpxFormDurumu(QObject *ust = nullptr);
    ~DpxFormDurumu() override;

    // The host: sahip frames the editor, govde gives what the hold of an open write covers (with
    // the registered fields). The bands already in the body are taken.
    void govdeAyarla(QWidget *sahip, std::function<QList<QWidget *>()> govde);
    // The bands marked in the body that no state holds yet are taken (the body grew a page).
    void bantlariAra();
    // A band of this editor: it stays usable while the body is held, and its showing is the
    // open outcome. A band belongs to the first state that takes it.
    void belirsizBandiKaydet(QWidget *bant);
    // A write's outcome is open: the body is held.
    bool belirsiz() const { return tutuluyor_; }
    // A band shown: taken by the state of the nearest host that frames it when none holds it yet
    // (a band made after its host took the body).
    static void bantGosterildi(QWidget *bant);
    // An editor no host frames (a body on a plain window, a page of its own): a state made on
    // govde, which holds govde while a band in it (or bant, one over it) shows; the one made
    // before when there is one.
    static DpxFormDurumu *govdeIcin(QWidget *govde, QWidget *bant = nullptr);

    void alanKaydet(const QString &anahtar, QWidget *alan, DpxFormAlanlari::Goster goster);
    void alanKaydet(const QString &anahtar, DpxAlan *alan);
    // The fields go (a body made again): the new ones are registered anew.
    void alanlariBirak() { alanlar_ = {}; }
    // Each error under its field, every other field's taken away; gives back those no field took.
    QList<std::pair<QString, QString>> alanHatalariAyarla(const QList<std::pair<QString, QString>> &hatalar);
    void alanHatasiKaldir(const QString &anahtar) { alanlar_.kaldir(anahtar); }
    QList<std::pair<QString, QString>> alanHatalari() const { return alanlar_.hatalar(); }
    std::optional<QString> alanHatasi(const QString &anahtar) const { return alanlar_.hata(anahtar); }
    bool alanVar(const QString &anahtar) const { return alanlar_.alanVar(anahtar); }

    // Dirty: the flag, or a function asked whenever it matters (the values against the ones the
    // editor opened with).
    void kirliAyarla(bool kirli);
    void kirliIslevAyarla(std::function<bool()> kirliMi) { kirliMi_ = std::move(kirliMi); }
    bool kirli() const { return kirli_ || (kirliMi_ && kirliMi_()); }

    void mesgulAyarla(bool mesgul);
    // A host whose frame keeps the busy flag itself (the window) says where to read it.
    void mesgulIslevAyarla(std::function<bool()> mesgulMu) { mesgulMu_ = std::move(mesgulMu); }
    bool mesgul() const { return mesgulMu_ ? mesgulMu_() : mesgul_; }

    void saltOkunurAyarla(bool saltOkunur) { saltOkunur_ = saltOkunur; }
    bool saltOkunur() const { return saltOkunur_; }
    // The editor has given its result: nothing is saved or asked any more.
    void bitir() { bitti_ = true; }
    bool bitti() const { return bitti_; }

    // The outcome line: what the last save said that no field took (none: the line goes).
    void sonucAyarla(const std::optional<QString> &sonuc);
    const std::optional<QString> &sonuc() const { return sonuc_; }

    void kapatmaBekcisiAyarla(KapatmaBekcisi bekci) { bekci_ = std::move(bekci); }
    // May the editor be left now: never while a save runs or once done; a dirty editor asks its
    // guard, which takes ayril once the user agreed.
    bool ayrilmaIzni(std::function<void()> ayril);

    // The keys on yer and everything in it; made again on another yer, gone with this state.
    void tuslariKur(QWidget *yer, Tuslar tuslar);
    QWidget *tusYeri() const;
    // The save asked (a key or the primary action): kaydetIstendi unless refused now.
    void kaydetIste();

Q_SIGNALS:
    void kaydetIstendi();
    void escBasildi();
    void kirliDegisti(bool kirli);
    void mesgulDegisti(bool mesgul);
    void sonucDegisti();
    // After every alanHatalariAyarla: the fields that show an error now, in order.
    void alanHatalariDegisti(const QList<QWidget *> &hatalilar);
    void belirsizDegisti(bool belirsiz);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    // The hold follows the bands and the busy state.
    void degerlendir();
    void tut();
    void birak();
    void uygula();
    void altinaUygula(QWidget *w);
    bool serbest(const QWidget *w) const;
    void uygulamaIste();

    DpxFormAlanlari alanlar_;
    bool kirli_ = false;
    std::function<bool()> kirliMi_;
    bool mesgul_ = false;
    std::function<bool()> mesgulMu_;
    bool saltOkunur_ = false;
    bool bitti_ = false;
    std::optional<QString> sonuc_;
    KapatmaBekcisi bekci_;
    QList<QPointer<QShortcut>> tuslar_;
    std::function<QList<QWidget *>()> govde_;
    QList<QPointer<QWidget>> bantlar_;
    // What the hold disabled, given back when it ends; the containers it looks into.
    QList<QPointer<QWidget>> tutulanlar_;
    QList<QPointer<QWidget>> izlenenler_;
    bool tutuluyor_ = false;
    bool uygulanacak_ = false;
};

} // namespace tarvix
