#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QProgressBar;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class CariDetayDenetleyici;
class SayfaYeriTutucu;
class CariYuva;
class DpxSekmeSeridi;
class Kapsayici;

// The screen of "/musteriler/detay": the dark header with the balance box, the KPI strip, five
// tabs and the selected tab's content, one page that scrolls. A thin view over
// CariDetayDenetleyici; it never changes the route of its own accord.
class CariDetayEkrani : public QWidget {
    Q_OBJECT
public:
    CariDetayEkrani(Kapsayici &kapsayici, qint64 cariId, const QString &sekme, QWidget *ust = nullptr);
    ~CariDetayEkrani() override;

    CariDetayDenetleyici &denetleyici() const { return *denetleyici_; }
    // The selected tab's content, or null.
    QWidget *icerik() const;
    DpxSekmeSeridi *sekmeSeridi() const;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void ciz();
    void uyariCiz(bool var);
    void icerikCiz();

    CariDetayDenetleyici *denetleyici_;
    QScrollArea *kaydirma_ = nullptr;
    SayfaYeriTutucu *yer_ = nullptr;
    QProgressBar *bar_ = nullptr;
    CariYuva *durum_ = nullptr;
    CariYuva *kunye_ = nullptr;
    CariYuva *uyari_ = nullptr;
    CariYuva *kpi_ = nullptr;
    CariYuva *seritYuvasi_ = nullptr;
    CariYuva *icerik_ = nullptr;
    QString icerikAnahtari_;
    // What the header, the warning and the KPI strip were last drawn from: a re-read that brings
    // the same leaves them standing, so a refresh moves nothing under the pointer.
    struct Cizilen;
    std::unique_ptr<Cizilen> cizilen_;
};

} // namespace tarvix
