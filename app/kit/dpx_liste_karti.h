#pragma once

#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_daha_yukle.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxKartBasligi;
class DpxTablo;

// The card of a list, as a list screen shows it: an optional heading (icon, title, the count in
// grey), the owner's part that stays in every state (a filter bar inside the card), then one of
// the list's states: the busy bar of the first load, the failure with "Tekrar dene", the missing
// right, the endpoint this server does not have yet, the empty state, or the rows: the owner's
// part over the table (a switch row), the table and the pager, or for a long list the foot that
// loads its next rows (DpxDahaYukle). While rows stay on show after a
// reload failed, a note with "Tekrar dene" stands over them.
//
// The rows' part (the body while the rows show), the table and the pager are made once and kept:
// a page turn changes only the table's rows and the pager's settings, so the columns' header, the
// owner's part over the table and everything around the card stay where they are and the turn
// repaints the card alone. A state's widget (busy bar, failure, empty state) that another takes the
// place of is hidden at once, never shown beside the new one for a frame. The owner fills the rows
// (tablo()) after ayarla.
class DpxListeKarti : public QWidget {
    Q_OBJECT
public:
    enum class Hal { yukleniyor, hata, yetkiYok, sunucudaYok, bos, liste };

    struct Gorunum {
        Hal hal = Hal::yukleniyor;
        // The failure's text (hata, yetkiYok, sunucudaYok).
        QString metin{};
        // "Tekrar dene" of a failure and of a failed reload's note; none: no button.
        std::function<void()> tekrar{};
        // The empty state; its object name, when given, names the widget (tests find it).
        DpxBos::Ayar bos{};
        QString bosAdi{};
        // A failed reload while the rows (or the empty state) of the page before stay on show.
        QString yenilemeHatasi{};
        // The pager under the rows; none: no pager.
        std::optional<DpxSayfalama::Ayar> sayfalama{};
        // A right-aligned line between the rows and the pager (a total of what the filter
        // found); bold from its first ": " on. Empty: none.
        QString altToplam{};
        // The foot of a long list under the rows (or the empty state of those loaded): its next
        // rows on demand; none: no foot.
        std::optional<DpxDahaYukle::Ayar> daha{};
    };

    DpxListeKarti(QList<DpxSutun> sutunlar, qreal enAzGenislik, QWidget *ust = nullptr);
    ~DpxListeKarti() override;

    // The heading; changed only when it differs.
    void baslikAyarla(Ikon simge, const QColor &renk, const QString &baslik, const QString &altBaslik);
    // The owner's part under the heading, in every state. Taken over; a second call replaces the
    // first.
    void ustKoy(QWidget *ust);
    // The owner's part over the table while the rows show (a switch row), made by yap for the
    // state it is drawn from, named by sekil. A page turn that keeps the shape keeps the part made
    // before, untouched, so nothing over the rows is made again or moves; another shape puts the
    // new part in the old one's place at once; no yap: none.
    void tabloUstuKoy(QString sekil, const std::function<QWidget *()> &yap);
    QWidget *tabloUstu() const { return tabloUstu_; }
    // Room around the states and the rows inside the card (none by default: the table runs to
    // the card's edges).
    void govdeKenariAyarla(QMargins kenar);
    // On: while something follows the table in the card (the total, the pager, the load-more
    // row) the table paints the card's white under its rows itself, and a page turned repaints
    // the table alone, not the card and the page beneath it; a table that ends the card leaves
    // the card's rounded corners to its frame. Off (the default): the table shows the card.
    void tabloZemininiBoyasin(bool boyasin);

    // A refused list (yetkiYok) shows its refused card alone: the owner's part in every state (its
    // filters) is hidden while it lasts.
    void ayarla(Gorunum gorunum);
    Hal hal() const { return hal_; }

    // The table, for the card's life (hidden unless the rows show); the table while it shows, else
    // null; the pager while it shows, else null.
    DpxTablo *tablo() const { return tablo_; }
    DpxTablo *gosterilenTablo() const;
    DpxSayfalama *sayfalama() const;
    // The load-more foot (hidden unless the rows or the empty state show with one).
    DpxDahaYukle *daha() const { return daha_; }
    // The widget of the state shown: its status card, the empty state, or the rows' part.
    QWidget *govde() const { return govde_; }
    DpxKartBasligi *baslik() const { return baslik_; }
    // The failed reload's note as shown, empty when none.
    QString yenilemeNotu() const;

Q_SIGNALS:
    // The state shown became another (the list frame hides the header's actions of a refused list).
    void halDegisti(DpxListeKarti::Hal hal);

private:
    void ustuGoster();

    QVBoxLayout *dizi_;
    QWidget *baslikYeri_;
    DpxKartBasligi *baslik_ = nullptr;
    QWidget *ustYeri_;
    QWidget *notYeri_;
    QLabel *notMetni_;
    QWidget *notDugmesi_ = nullptr;
    QWidget *durumYeri_;
    QWidget *durum_ = nullptr;
    QWidget *satirlar_;
    QWidget *tabloUstuYeri_;
    QWidget *tabloUstu_ = nullptr;
    std::optional<QString> tabloUstuSekli_;
    DpxTablo *tablo_;
    DpxSayfalama *sayfalama_;
    DpxDahaYukle *daha_;
    QLabel *altToplam_;
    QWidget *govde_ = nullptr;
    Hal hal_ = Hal::yukleniyor;
    std::function<void()> tekrar_;
    bool tabloZemini_ = false; // see tabloZemininiBoyasin
    void tabloZemininiAyarla();
};

} // namespace tarvix
