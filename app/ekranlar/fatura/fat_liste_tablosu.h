#pragma once

// The invoice lists' table: a fixed left part (check box, invoice number, row menu) and a part
// that scrolls sideways with the chosen columns; both scroll up and down together. Rows are 40 px,
// drawn rather than built of widgets, so tens of thousands of loaded rows scroll within a frame.
// The table owns nothing of the list: the screen hands it the rows, selection, cursor and sort at
// every change and hears clicks, double clicks, ticks and the wish for the next page.

#include "app/ekranlar/fatura/fat_satirlar.h"
#include "app/ekranlar/fatura/fat_sutunlar.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/kit/dpx_hucre.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class QMenu;
class QScrollBar;

namespace tarvix {

class DpxHucreCizici;
class FatTabloParcasi;

// One entry of a row's menu: an action, a divider, or a disabled note with a second line.
struct FatMenuGirdisi {
    enum class Tur { oge, ayirici, not_ };
    Tur tur = Tur::oge;
    QString anahtar{};
    QString etiket{};
    Ikon simge{};
    bool tehlike = false;
    QString altSatir{};
};

class FatListeTablosu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSatir = 40;
    static constexpr int kBaslik = 36;
    static constexpr int kSabitGenislik = 235;
    static constexpr int kKutu = 36;
    static constexpr int kMenu = 30;
    static constexpr int kCiftTikMs = 350;

    struct Girdiler {
        FatSatirlar satirlar{};
        QList<FatSutun> sutunlar{};
        QSet<qint64> secili{};
        int odak = -1;
        std::optional<qint64> onizlenen{};
        // More rows to come: the grid asks for them (onDevam) when scrolled near its end.
        bool dahaVar = false;
        bool yukleniyor = false;
        QString siralama{};
        bool secimAcik = true;
        bool sirala = true; // header clicks sort
    };
    struct Geri {
        std::function<void(const QString &)> onSirala{};
        std::function<void(int)> onOdak{};
        std::function<void(int)> onAc{};
        std::function<void(qint64, bool)> onSec{};
        std::function<void(bool)> onHepsi{};
        std::function<QList<FatMenuGirdisi>(const FatSatir &)> menu{};
        std::function<void(const FatSatir &, const QString &)> onEylem{};
        std::function<void()> onDevam{};
        // The grid's key handler: true when it acted (the key goes no further).
        std::function<bool(QKeyEvent *)> tus{};
    };

    explicit FatListeTablosu(Geri geri, QWidget *ust = nullptr);
    ~FatListeTablosu() override;

    void ayarla(Girdiler girdiler);
    const Girdiler &girdiler() const { return g_; }
    void saatAyarla(std::function<qint64()> saat) { saat_ = std::move(saat); }

    // The cells of a row, as drawn (the number cell first in the fixed part).
    DpxHucre noHucresi(const FatSatir &satir) const;
    DpxHucre hucre(const FatSatir &satir, const FatSutun &sutun) const;

    // Clicks as the mouse gives them (both parts share them): a row, then its check box, the
    // header's box, a header cell of the scrolling part, the menu button, the load-more row.
    void satiraTikla(int satir);
    void kutuyaTikla(int satir);
    void baslikKutusunaTikla();
    void basligaTikla(int sutun);
    QMenu *menuKur(int satir, QWidget *ust) const;

    // Brings the row into view (the cursor's), after the frame in which it changed.
    void gorunurYap(int satir);

    // The two parts, to scroll and paint them from outside (tests, the benchmark).
    QAbstractScrollArea *sabit() const;
    QAbstractScrollArea *kayan() const;
    QScrollBar *dikey() const;
    QScrollBar *yatay() const;
    int uzerindeki() const { return uzerindeki_; }
    void uzerindekiAyarla(int satir);
    Qt::CheckState hepsiDurumu() const;
    int kayanGenislik() const;
    const DpxHucreCizici &cizici() const { return *cizici_; }

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    friend class FatTabloParcasi;
    void esitle(QScrollBar *kaynak);

    Geri geri_;
    Girdiler g_;
    DpxHucreCizici *cizici_;
    FatTabloParcasi *sabit_;
    FatTabloParcasi *kayan_;
    int uzerindeki_ = -1;
    int sonTik_ = -1;
    qint64 sonTikZamani_ = 0;
    bool kilit_ = false;
    std::function<qint64()> saat_;
};

} // namespace tarvix
