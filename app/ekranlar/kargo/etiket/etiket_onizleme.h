#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QImage>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>

class QTimer;

namespace tarvix {

class DpxDonenSimge;

// One shipping label as the renderer draws it for printing, in a white box of a given width whose
// height follows the template's proportion: the renderer's message in red when drawing failed, a
// spinner until the first picture, else the picture scaled to fit. A new configuration draws again
// only when the data, the template or the resolution really changed, after the delay when one is
// set (a slider drag draws once, after the last move); drawings may end out of order, and only the
// latest replaces the picture.
class EtiketOnizleme : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        Json veri = Json::object();
        Json sablon = Json::object();
        int genislik = 150;
        int dpi = 96;
        std::chrono::milliseconds gecikme{0};
        bool golge = false;
    };

    explicit EtiketOnizleme(Ayar ayar, QWidget *ust = nullptr);
    ~EtiketOnizleme() override;

    // A new configuration from the screen that shows it.
    void ayarla(Json veri, Json sablon, int dpi);
    void genislikAyarla(int genislik);

    const QString &hataMetni() const { return hata_; }
    const QImage &resim() const { return resim_; }
    // Drawings started so far (tests count them).
    int cizimSayisi() const { return cizimSayisi_; }
    // The box's proportion, width ÷ height of the template (1 when the height is not above 0).
    double oran() const;

    // The JSON text of [data, template, dpi], what a new configuration is compared by.
    static QString imzaHesapla(const Json &veri, const Json &sablon, int dpi);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    // A drawing ended: a new picture or the error text.
    void cizildi();

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void ciz();
    QCoro::Task<> cizimGorevi(Json veri, Json sablon, int dpi, int nesil);

    Ayar ayar_;
    QImage resim_;
    QString hata_;
    QString imza_;
    int nesil_ = 0;
    int cizimSayisi_ = 0;
    QTimer *zamanlayici_ = nullptr;
    DpxDonenSimge *donen_ = nullptr;
};

} // namespace tarvix
