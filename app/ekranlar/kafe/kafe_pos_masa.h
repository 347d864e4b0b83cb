#pragma once

// The point of sale's hall plan, its left column: the hall tabs, the status filter and the grid of
// table cards of the selected hall. A tap on a card selects the table; a card with an open ticket
// dragged onto another moves the ticket to an empty table or merges it into an occupied one (a
// mouse drags at once, a finger or pen after a 300 ms press), and resting over another hall's tab
// for 400 ms switches the hall while the drag goes on.

#include "app/ekranlar/kafe/kafe_pos_gorunum.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QHBoxLayout;
class QMimeData;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace tarvix {

// The status filter of the plan; no filter for tables being cleaned (they show under tumu).
enum class KafeMasaSuzgeci { tumu, bos, dolu, rezerve };
QString kafeMasaSuzgeciEtiketi(KafeMasaSuzgeci s);
QString kafeMasaSuzgeciAdi(KafeMasaSuzgeci s); // "tumu", "bos"… in element keys
std::optional<KafeMasaDurumu> kafeMasaSuzgeciDurumu(KafeMasaSuzgeci s);

QString kafeMasaDurumuEtiketi(KafeMasaDurumu d);
// The tone of a table status, shared by the filter's dots, the picker's tiles and the cards.
KfTon kafeMasaDurumTonu(KafeMasaDurumu d);

// A reservation note split into its leading time ("19:30", "9.15") and the rest; no time part
// unless the note has at least two " · " parts and the first begins with a time.
std::pair<QString, QString> kafeRezervasyonParcalari(const QString &not_);

// The card columns of a panel that wide: (width − 24 + 8) / 120, kept within 2 to 4.
int kafeMasaSutunSayisi(int genislik);

// The counts of the selected hall's tables under each filter.
QMap<KafeMasaSuzgeci, int> kafeSuzgecSayilari(const MasaPlani &plan);
// The selected hall's tables under the filter, in plan order, the selected table always.
QList<KafeMasa> kafeGorunenMasalar(const MasaPlani &plan, KafeMasaSuzgeci suzgec);

// What a table card shows, apart from its table.
struct KafeMasaKartiGirdisi {
    KafeMasa masa;
    qint64 dakika = 0; // minutes open, 0 without a ticket
    bool secili = false;
    bool qrBekliyor = false;
    bool hesapIstendi = false;
    bool garsonCagrildi = false;
    bool suruklenebilir = false;

    bool operator==(const KafeMasaKartiGirdisi &) const = default;
};

// The colours of a card, by the rules of its state (a drop target aside).
struct KafeMasaKartiRenkleri {
    KfTon ton;
    QRgb zemin;
    QRgb kenar;
    qreal kenarKalinligi;

    bool operator==(const KafeMasaKartiRenkleri &) const = default;
};
KafeMasaKartiRenkleri kafeMasaKartiRenkleri(const KafeMasaKartiGirdisi &g, bool uzerinde = false,
                                            bool birakmaHedefi = false);

// One badge of a card's top row.
struct KafeMasaRozeti {
    QString anahtar; // element key
    QString metin;
    KfTon ton;
    QString ipucu{};

    bool operator==(const KafeMasaRozeti &) const = default;
};
QList<KafeMasaRozeti> kafeMasaRozetleri(const KafeMasaKartiGirdisi &g);

// What a card shows under its top.
struct KafeMasaKartiAlti {
    std::optional<double> tutar{}; // the ticket's amount; none without a ticket
    QString sure{};                // "yeni" under a minute, else the time open
    KfTon sureTonu = kfTonNotr;
    qint64 misafir = 0;
    QString garson{};
    QString saat{};  // a reservation's time line
    QString ad{};    // a reservation's name and party line
    QString bilgi{}; // without ticket or reservation: "Temizlikte", the capacity or "Boş"

    bool operator==(const KafeMasaKartiAlti &) const = default;
};
KafeMasaKartiAlti kafeMasaKartiAlti(const KafeMasaKartiGirdisi &g);

// The drag data of a table card.
inline constexpr const char *kKafeMasaMime = "application/x-tarvix-kafe-masa";

namespace kafe {

// A table's name in bold, at the largest of 16, 14, 13 and 12 px at which it takes at most two
// lines of its width; 12 px cut with "…" after the second line when none does.
class MasaAdi : public QWidget {
    Q_OBJECT
public:
    explicit MasaAdi(QString ad, QRgb renk, QWidget *ust = nullptr);

    // The size chosen for a width, and whether it is cut there.
    static std::pair<int, bool> boyut(const QString &ad, int genislik);
    int secilenBoyut() const { return boyut(ad_, width()).first; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString ad_;
    QRgb renk_;
};

// The consequences of a move or merge as check-marked bullets.
class Maddeler : public QWidget {
    Q_OBJECT
public:
    explicit Maddeler(const QStringList &metinler, QWidget *ust = nullptr);
};

// The status filter bar: four equal segments with their counts, the current one dark.
class DurumSuzgeci : public QWidget {
    Q_OBJECT
public:
    DurumSuzgeci(KafeMasaSuzgeci secili, QMap<KafeMasaSuzgeci, int> sayilar,
                 std::function<void(KafeMasaSuzgeci)> sec, QWidget *ust = nullptr);

    QSize sizeHint() const override { return QSize(260, 52); }
    QSize minimumSizeHint() const override { return QSize(160, 52); }
};

class MasaKarti : public QWidget {
    Q_OBJECT
public:
    MasaKarti(KafeMasaKartiGirdisi girdi, MasaPlani plan, QWidget *ust = nullptr);

    // A changed input repaints the card; an equal one does nothing.
    void ayarla(const KafeMasaKartiGirdisi &girdi, const MasaPlani &plan);
    const KafeMasaKartiGirdisi &girdi() const { return girdi_; }
    bool birakmaHedefi() const { return hedef_; }
    bool suruklenirken() const { return surukleniyor_; }

    // The card's look drawn into any rectangle (the card, the drag image).
    static void ciz(QPainter &ressam, const QRectF &alan, const KafeMasaKartiGirdisi &g, bool uzerinde,
                    bool hedef, bool kalkik);

    std::function<void(const KafeMasa &)> dokunuldu;
    std::function<void(const MasaSurukleme &)> birakildi;

    static constexpr int kYukseklik = 140;
    static constexpr int kBasiliSureMs = 300;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void dragEnterEvent(QDragEnterEvent *olay) override;
    void dragMoveEvent(QDragMoveEvent *olay) override;
    void dragLeaveEvent(QDragLeaveEvent *olay) override;
    void dropEvent(QDropEvent *olay) override;

private:
    std::optional<MasaSurukleme> karar(const QMimeData *veri) const;
    void surukle();

    KafeMasaKartiGirdisi girdi_;
    MasaPlani plan_;
    bool uzerinde_ = false;
    bool hedef_ = false;
    bool surukleniyor_ = false;
    bool basili_ = false;
    bool dokunmaKipi_ = false; // pressed by a finger or pen: the drag waits for the long press
    QPoint basilanYer_;
    QTimer *uzunBasma_;
};

// A hall tab: a pill with the hall's name and the count of its tables with a ticket. It never
// takes a dropped table; a table with a ticket resting over another hall's tab for 400 ms selects
// that hall, so the drag can go on to a card there.
class SalonSekmesi : public QWidget {
    Q_OBJECT
public:
    SalonSekmesi(KafeSalon salon, int dolu, bool secili, std::function<void()> sec, QWidget *ust = nullptr);

    bool vurgulu() const { return vurgulu_; }
    bool gecisBekliyor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kGecisMs = 400;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void dragEnterEvent(QDragEnterEvent *olay) override;
    void dragMoveEvent(QDragMoveEvent *olay) override;
    void dragLeaveEvent(QDragLeaveEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    void birak();

    KafeSalon salon_;
    int dolu_;
    bool secili_;
    std::function<void()> sec_;
    bool uzerinde_ = false;
    bool vurgulu_ = false;
    QTimer *gecis_;
};

} // namespace kafe

class KafeMasaPaneli : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void(const MasaSurukleme &)> birak{};
        std::function<void(const KafeMasa &)> dokun{};
        std::function<void(qint64 salonId)> salonSec{};
    };

    explicit KafeMasaPaneli(Eylemler eylemler, QWidget *ust = nullptr);

    void goster(const KafePosGorunumu &g);
    KafeMasaSuzgeci suzgec() const { return suzgec_; }
    void suzgecSec(KafeMasaSuzgeci s);
    int sutunSayisi() const { return sutun_; }
    // The cards shown now, in order.
    QList<kafe::MasaKarti *> kartlar() const;
    kafe::MasaKarti *kart(qint64 masaId) const;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void sekmeleriKur();
    void ustKur();
    void izgarayiKur();
    void yerlestir();

    Eylemler eylemler_;
    std::optional<KafePosGorunumu> g_;
    KafeMasaSuzgeci suzgec_ = KafeMasaSuzgeci::tumu;
    QVBoxLayout *dizi_;
    QScrollArea *sekmeAlani_;
    QWidget *suzgecYeri_;
    QVBoxLayout *suzgecDizisi_;
    QScrollArea *izgaraAlani_;
    QWidget *izgara_;
    QWidget *bosYeri_;
    QVBoxLayout *bosDizisi_;
    QHash<qint64, QPointer<kafe::MasaKarti>> kartlar_;
    QList<qint64> sira_;
    int sutun_ = 2;
    QString sekmeImzasi_;
    QString ustImzasi_;
};

} // namespace tarvix
