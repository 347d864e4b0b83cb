#pragma once

#include "app/kit/dpx_form_alanlari.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_sekme_seridi.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxAlan;
class DpxFormAltCubugu;

// The frame of a form page, after the edit pages of model Qt applications: the headline (the
// module header with the back arrow), the pages as tabs when there are several (counts and error
// badges on the tabs), a place for the form's notes, the selected page in a scrolling card, and
// the save row (the message or the dirty indicator, stepping between the pages, "Vazgeç", the save
// button). It holds the form's state the owner gives it: the dirty flag (kirliDegisti, which the
// module seam's leave guard follows: formBekcisiKur in app/ekranlar/ortak/form_bekcisi.h), the
// busy flag of a save (the save row busy, leaving refused: kapatilabilir), read-only mode (no
// saving) and the field errors, each placed under its field by key, counted on its page's tab,
// the first page with one selected. Ctrl+S anywhere in the form asks for the save; Esc, "Vazgeç"
// and the headline's back arrow (vazgecIste) report vazgecildi once leaving is allowed, as the
// card does. The frame's state has no guard of its own: the page's guard stands on the route
// (formBekcisiKur), and the owner decides what cancelling means (leave through that guard, or
// put the values back and stay). The logic (load, checks, save, where leaving goes) stays with
// the owner's controller, which hears kaydetIstendi and vazgecildi. The rules are the editor's
// own state (DpxFormDurumu), shared with the window and the card beside a list.
class DpxFormCercevesi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        // Names the parts "<ad>", "<ad>-baslik", "<ad>-sekmeler", "<ad>-serit", "<ad>-govde" and the
        // save row's (DpxFormAltCubugu).
        QString ad = QStringLiteral("dpx-form");
        QString kaydetEtiketi = QStringLiteral("Değişiklikleri Kaydet");
        bool escVazgecer = true;
        // The form is one card among others on a page that scrolls by itself (an editor whose
        // form stands beside other cards): no scroll box and no page margins of its own, the
        // page laid straight into the frame for the owner's card to hold, and no save row while
        // the form is read-only.
        bool kartIcinde = false;
        // The pages stand in the scroll box as they are, without the frame's card: a long page
        // made of cards of its own (one card per section).
        bool kartsiz = false;
    };

    explicit DpxFormCercevesi(Ayar ayar, QWidget *ust = nullptr);
    ~DpxFormCercevesi() override;

    // The headline, made anew; none until it is given.
    void basligiAyarla(DpxModulBaslik::Ayar baslik);
    // A page, in order; its tab is sekme. Built in reading order, so Tab walks the fields.
    int sayfaEkle(QWidget *sayfa, DpxSekme sekme);
    // The tabs again (counts changed); the frame adds its field errors to their counts.
    void sekmeleriAyarla(QList<DpxSekme> sekmeler);
    // Shows page i (an index outside the pages: the first); reports sayfaSecildi when it changed.
    void sayfaSec(int sayfa);
    int seciliSayfa() const { return sayfa_; }
    int sayfaSayisi() const { return int(sayfalar_.size()); }
    QWidget *sayfaWidget(int sayfa) const { return sayfalar_.value(sayfa); }
    QList<DpxSekme> sekmeler() const;

    void kirliAyarla(bool kirli);
    bool kirli() const { return durum_->kirli(); }
    // A save runs: the save row is busy and the form may not be left.
    void mesgulAyarla(bool mesgul);
    bool mesgul() const { return durum_->mesgul(); }
    // May the form be left now: never while a save runs; a dirty form asks the state's guard
    // where one is set, and reports vazgecildi once the user agreed.
    bool kapatilabilir();
    // Esc, "Vazgeç" and the back arrow: vazgecildi once allowed.
    void vazgecIste();
    // The outcome line, in the save row.
    void sonucAyarla(const std::optional<QString> &sonuc);
    const std::optional<QString> &sonuc() const { return durum_->sonuc(); }
    // Nothing can be saved: the pages take no input and the save row has no save button.
    void saltOkunurAyarla(bool saltOkunur);
    bool saltOkunur() const { return durum_->saltOkunur(); }
    // The editor's state, shared with the other hosts (the helpers that show a refused save).
    DpxFormDurumu &durum() const { return *durum_; }

    // A field that shows its error: under key anahtar, in the widget alan (its page is the one
    // that holds it). goster gets the error, or none to take it away.
    void alanKaydet(const QString &anahtar, QWidget *alan,
                    std::function<void(const std::optional<QString> &)> goster);
    void alanKaydet(const QString &anahtar, DpxAlan *alan);
    // The errors of a save by field key (the module error's field data): each under its field,
    // counted on its page's tab, the first page with one selected; every other field's error
    // taken away. Gives back those no field took.
    QList<std::pair<QString, QString>> alanHatalariAyarla(const QList<std::pair<QString, QString>> &hatalar);
    std::optional<QString> alanHatasi(const QString &anahtar) const { return durum_->alanHatasi(anahtar); }

    // The form's notes over the page card (a warning with its way out), taken over; the old ones
    // go. With none the place takes no room.
    void notlariAyarla(QList<QWidget *> notlar);
    const QList<QWidget *> &notlar() const { return notListesi_; }
    // The owner's navigation of a long page, which never scrolls with it: a column left of the
    // scroll box (yanda), else a strip over it. Called again with the same widget it only moves
    // it. Not in a frame that stands in a card (Ayar::kartIcinde).
    void gezinmeKoy(QWidget *gezinme, bool yanda);
    QWidget *gezinme() const { return gezinme_; }
    // The page's scroll box; none when the frame stands in a card (Ayar::kartIcinde).
    QScrollArea *kaydirma() const { return kaydirma_; }
    DpxFormAltCubugu *altCubuk() const { return alt_; }
    DpxModulBaslik *baslik() const { return baslik_; }

Q_SIGNALS:
    void kaydetIstendi();
    void vazgecildi();
    void sayfaSecildi(int sayfa);
    void kirliDegisti(bool kirli);

protected:
    bool event(QEvent *olay) override;

private:
    int sayfaOf(const QWidget *w) const;
    // Tab walks the form in reading order: headline, tabs, notes, the pages, the save row. Done
    // once, before the frame first shows.
    void okumaSirasi();
    void seridiCiz();
    void altiCiz();
    void hatalariSay(const QList<QWidget *> &hatalilar);

    Ayar ayar_;
    QVBoxLayout *kok_;
    DpxModulBaslik *baslik_ = nullptr;
    QWidget *serit_;
    DpxSekmeSeridi *sekmeSeridi_ = nullptr;
    QWidget *notYeri_;
    QList<QWidget *> notListesi_;
    QScrollArea *kaydirma_ = nullptr;
    // What holds the pages: the scroll box (with the navigation beside it), or the page body in a card.
    QWidget *govde_;
    QWidget *gezinme_ = nullptr;
    QBoxLayout *gezinmeDizisi_ = nullptr;
    QVBoxLayout *sayfaDizisi_;
    QList<QWidget *> sayfalar_;
    QList<DpxSekme> sekmeler_;
    QHash<int, int> alanHataSayisi_;
    DpxFormDurumu *durum_;
    DpxFormAltCubugu *alt_;
    int sayfa_ = 0;
    bool siralanacak_ = false;
};

} // namespace tarvix
