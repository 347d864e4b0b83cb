#pragma once

#include "app/kit/dpx_secici.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace tarvix {

// The drawing and clicks of DpxMiniSecim, apart from the value type.
class DpxMiniSecimTaban : public QWidget {
    Q_OBJECT
public:
    explicit DpxMiniSecimTaban(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The chip under a point of the widget, -1 between chips.
    int cipBul(const QPointF &nokta) const;
    QRectF cipAlani(int sira) const;
    int secili() const { return secili_; }

protected:
    void etiketleriKur(const QStringList &etiketler, int secili);
    virtual void tiklandi(int sira) = 0;

    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;

private:
    QStringList etiketler_;
    int secili_ = -1;
    int basilan_ = -1;
};

// A row of small chips, one per option; the chip of the current value is blue. A click on a
// chip makes it the shown one and reports its value, also when it already was.
template <class T> class DpxMiniSecim : public DpxMiniSecimTaban {
public:
    using Secenek = DpxSecenek<T>;

    DpxMiniSecim(std::optional<T> deger, QList<Secenek> secenekler, std::function<void(const T &)> degisti,
                 QWidget *parent = nullptr)
        : DpxMiniSecimTaban(parent), deger_(std::move(deger)), secenekler_(std::move(secenekler)),
          degisti_(std::move(degisti)) {
        yenile();
    }

    void setDeger(std::optional<T> deger) {
        deger_ = std::move(deger);
        yenile();
    }
    void setSecenekler(QList<Secenek> secenekler) {
        secenekler_ = std::move(secenekler);
        yenile();
    }
    void setDegisti(std::function<void(const T &)> degisti) { degisti_ = std::move(degisti); }
    std::optional<T> deger() const { return deger_; }

protected:
    void tiklandi(int sira) override {
        if (sira < 0 || sira >= secenekler_.size())
            return;
        const T secilen = secenekler_.at(sira).deger;
        setDeger(secilen);
        if (degisti_) {
            const auto degisti = degisti_;
            degisti(secilen);
        }
    }

private:
    void yenile() {
        QStringList etiketler;
        int secili = -1;
        for (int i = 0; i < secenekler_.size(); ++i) {
            etiketler.append(secenekler_.at(i).etiket);
            if (deger_ && secili < 0 && secenekler_.at(i).deger == *deger_)
                secili = i;
        }
        etiketleriKur(etiketler, secili);
    }

    std::optional<T> deger_;
    QList<Secenek> secenekler_;
    std::function<void(const T &)> degisti_;
};

} // namespace tarvix
