#pragma once

// The side panel of the invoice lists: what the selected row already holds (no detail request),
// its document and detail buttons, and the invoice's PDF below. It acts on nothing itself: every
// button hands an action code to the list screen. Built anew for another row.

#include "app/ekranlar/fatura/fat_belge_deposu.h"
#include "app/ekranlar/fatura/fat_veri.h"

#include <QWidget>

#include <functional>

namespace tarvix {

class Kapsayici;
class FatPdfAlani;

class FatOnizlemePaneli : public QWidget {
    Q_OBJECT
public:
    FatOnizlemePaneli(Kapsayici &oturum, FatSatir satir, std::function<void()> kapat,
                      std::function<void(const QString &)> eylem,
                      std::function<void(const FatBelge &)> belgeYuklendi, QWidget *ust = nullptr);

    const FatSatir &satir() const { return satir_; }
    FatPdfAlani *pdfAlani() const { return pdf_; }

    // The title: the number, or "Fatura #" and the id.
    static QString baslik(const FatSatir &s);
    // Scenario and type labels, leaving out "—", joined by " · ".
    static QString altBaslik(const FatSatir &s);
    // The label and value rows, in order (a value "" shows "—").
    static QList<std::pair<QString, QString>> satirlar(const FatSatir &s);
    // The action codes of the "İndir" menu, in order.
    static QStringList indirmeler(const FatSatir &s);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    FatSatir satir_;
    QWidget *bilgi_ = nullptr;
    FatPdfAlani *pdf_ = nullptr;
};

} // namespace tarvix
