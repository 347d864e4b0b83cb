#pragma once

#include "app/kit/ikon.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QPropertyAnimation;
class QScrollArea;
class QWheelEvent;

namespace tarvix {

// One tab of a DpxSekmeSeridi.
struct DpxSekme {
    QString etiket;
    Ikon simge{};
    std::optional<QString> rozet{};     // a pill after the label, unless empty
    std::optional<QColor> rozetRengi{}; // the pill's fill, with white text; without it a quiet pill
    int hataSayisi = 0;                 // a red count after the pill, when above 0
    bool web = false;                   // opens outside the program: an outward arrow and a tooltip
    QString anahtar{};                  // names the tab: its button is "sekme:" + anahtar
    QString hedef{};                    // what choosing it opens; read by the owner
};

// A row of tabs (icon, label, pills) over a thin rule; the selected one is drawn in the accent
// with a line under it. Choosing another tab reports its index; the selected one reports
// nothing. The owner decides: the strip changes its selection only through seciliAyarla. When
// the row does not fit, it scrolls sideways: by the arrows that then stand over its ends, and by
// a wheel turned up or down; the selected tab is centred after the strip's first frame.
class DpxSekmeSeridi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QList<DpxSekme> sekmeler{};
        int secili = 0;
        std::function<void(int)> secildi{};
        bool altCizgi = true; // the rule under the row
        bool saydam = false;  // the row lets what is under it show through, instead of the window's colour
    };

    explicit DpxSekmeSeridi(Ayar ayar, QWidget *ust = nullptr);
    DpxSekmeSeridi(QList<DpxSekme> sekmeler, int secili, std::function<void(int)> secildi,
                   QWidget *ust = nullptr);

    const QList<DpxSekme> &sekmeler() const { return ayar_.sekmeler; }
    int secili() const { return ayar_.secili; }
    // Another tab selected: the row keeps its place and brings the tab into view after the next
    // frame.
    void seciliAyarla(int secili);
    // Other tabs (a count changed) with the same selection; the row keeps its place. The same
    // tabs with other counts keep their buttons, which only take the new pills.
    void sekmeleriAyarla(QList<DpxSekme> sekmeler);
    // The tabs' buttons, in order.
    QList<QAbstractButton *> dugmeler() const { return dugmeler_; }

    static constexpr int kYukseklik = 44; // the row, without the rule

protected:
    void showEvent(QShowEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void sekmeleriKur();
    int enBuyuk() const;
    int konum() const;
    void oklariGuncelle();
    void aktifiGoster();
    void kaydir(int fark);
    bool tekerlek(QWheelEvent *olay);

    Ayar ayar_;
    QScrollArea *kaydirma_;
    QWidget *satir_;
    QPropertyAnimation *animasyon_;
    QWidget *sol_;
    QWidget *sag_;
    QList<QAbstractButton *> dugmeler_;
    QPointer<QWidget> aktif_;
    bool solAcik_ = false;
    bool sagAcik_ = false;
    bool ilkKare_ = false;
};

} // namespace tarvix
