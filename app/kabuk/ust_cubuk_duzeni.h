#pragma once

#include <QLayout>
#include <QList>

namespace tarvix {

class KurRozeti;

// What the top bar's pieces ask for, in pixels: the room inside the margins, the gap between two
// pieces, the menu button's width, the widths of the pieces at the right (each always whole), and
// the exchange-rate badge's width with 1, 2, … of its cells.
// The property a piece at the right sets to its width in a shorter form (an int; none or 0 for a
// piece without one); the piece draws that form whenever it is given less than its size hint.
inline constexpr const char *kKisaGenislik = "ustCubukKisaGenislik";

struct UstCubukIstegi {
    int genislik = 0;
    int aralik = 0;
    int sol = 0;
    QList<int> sag{};
    QList<int> kurlar{};
    // A piece at the right with a shorter form (the label badge's count without its words): its
    // width in that form, by the index in sag; missing or equal for a piece that has none.
    QList<int> sagEnAz{};
    // The search field has the focus: it needs room to show what is typed.
    bool aramaOdakta = false;
    // The title's width on one line (0: no claim beyond the narrowest slot).
    int baslik = 0;
};

// How the bar shares its room out: the title's slot, the search field's width, and how many whole
// rate cells are shown (the badge's width is kurlar[kurHucresi - 1], none at 0).
struct UstCubukPayi {
    int baslik = 0;
    int arama = 0;
    int kurHucresi = 0;
    QList<int> sag{}; // each piece's width at the right
};

// The search field takes the room the others leave, up to its largest width. When room runs
// short the search field first narrows to a width that still shows its hint, then the rates go,
// one whole cell at a time from the last, then the title's slot narrows to the title itself, then
// the search field down to its icon and a little of the field, and only then is the title cut, down to its
// narrowest slot. Last, where even that leaves the pieces at the right over the title, the pieces
// that have a shorter form take it, one whole piece at a time from the left; the menu button and
// the other pieces never give way. While the search field has the focus and is still narrower than
// its comfortable width, the title's slot gives it its room, down to nothing (the page's own header
// names the page). A title shorter than the usual slot leaves the slot as it is, so the search
// field stays put when the screen changes; only a longer one (up to 320 px) widens it.
UstCubukPayi ustCubukPayi(const UstCubukIstegi &istek);

// The top bar's row: the menu button, the title, the search field, the rate badge and the pieces
// at the right, laid out by ustCubukPayi and centred vertically.
class UstCubukDuzeni : public QLayout {
    Q_OBJECT
public:
    static constexpr int kBaslikYeri = 200;
    static constexpr int kBaslikEnAz = 96;
    static constexpr int kBaslikEnFazla = 320;
    static constexpr int kAramaRahat = 180;
    static constexpr int kAramaEnAz = 64;
    static constexpr int kAramaEnFazla = 440;

    explicit UstCubukDuzeni(QWidget *ust = nullptr);
    ~UstCubukDuzeni() override;

    void menuKoy(QWidget *w);
    void baslikKoy(QWidget *w);
    void aramaKoy(QWidget *w);
    void kurKoy(KurRozeti *w);
    // Pieces at the right, in order from left to right.
    void sagaEkle(QWidget *w);

    // Of the last layout pass.
    const UstCubukPayi &pay() const { return pay_; }

    void addItem(QLayoutItem *oge) override;
    QLayoutItem *itemAt(int indeks) const override;
    QLayoutItem *takeAt(int indeks) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &alan) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
    enum class Rol { menu, baslik, arama, kur, sag };
    struct Oge {
        QLayoutItem *oge;
        Rol rol;
    };

    void koy(QWidget *w, Rol rol);
    UstCubukIstegi istek(int genislik) const;
    QList<QWidget *> roldekiler(Rol rol) const;

    QList<Oge> ogeler_;
    UstCubukPayi pay_;
};

} // namespace tarvix
