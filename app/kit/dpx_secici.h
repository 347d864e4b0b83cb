#pragma once

#include <QComboBox>
#include <QList>

#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

// One item of a choice: the value it stands for and the label the user sees.
template <class T> struct DpxSecenek {
    T deger;
    QString etiket;
};

// The drawing and key handling of DpxSecici, apart from the value type.
class DpxSeciciTaban : public QComboBox {
    Q_OBJECT
public:
    explicit DpxSeciciTaban(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Replaces the labels and shows the one at gosterilen (-1: none) without reporting it.
    void etiketleriKur(const QStringList &etiketler, int gosterilen);
    // The user picked the item at sira.
    virtual void secildi(int sira) = 0;

    void paintEvent(QPaintEvent *) override;
    void wheelEvent(QWheelEvent *) override;
};

// A drop-down of values of type T (T needs ==). It shows the current value when an item holds
// it, otherwise the first item, without reporting that fallback; picking an item from the
// list shows it and reports its value, also when it was already shown.
template <class T> class DpxSecici : public DpxSeciciTaban {
public:
    using Secenek = DpxSecenek<T>;

    DpxSecici(std::optional<T> deger, QList<Secenek> ogeler, std::function<void(const T &)> degisti,
              QWidget *parent = nullptr)
        : DpxSeciciTaban(parent), deger_(std::move(deger)), ogeler_(std::move(ogeler)),
          degisti_(std::move(degisti)) {
        yenile();
    }

    void setDeger(std::optional<T> deger) {
        deger_ = std::move(deger);
        yenile();
    }
    void setOgeler(QList<Secenek> ogeler) {
        ogeler_ = std::move(ogeler);
        yenile();
    }
    void setDegisti(std::function<void(const T &)> degisti) { degisti_ = std::move(degisti); }

    // The value shown: the current one when listed, else the first item's; none without items.
    std::optional<T> gosterilen() const {
        const int sira = currentIndex();
        if (sira < 0 || sira >= ogeler_.size())
            return std::nullopt;
        return ogeler_.at(sira).deger;
    }
    const QList<Secenek> &ogeler() const { return ogeler_; }

protected:
    void secildi(int sira) override {
        if (sira < 0 || sira >= ogeler_.size())
            return;
        deger_ = ogeler_.at(sira).deger;
        if (degisti_) {
            const auto degisti = degisti_;
            const T secilen = ogeler_.at(sira).deger;
            degisti(secilen);
        }
    }

private:
    void yenile() {
        QStringList etiketler;
        etiketler.reserve(ogeler_.size());
        int gosterilen = -1;
        for (int i = 0; i < ogeler_.size(); ++i) {
            etiketler.append(ogeler_.at(i).etiket);
            if (deger_ && gosterilen < 0 && ogeler_.at(i).deger == *deger_)
                gosterilen = i;
        }
        if (gosterilen < 0 && !ogeler_.isEmpty())
            gosterilen = 0;
        etiketleriKur(etiketler, gosterilen);
    }

    std::optional<T> deger_;
    QList<Secenek> ogeler_;
    std::function<void(const T &)> degisti_;
};

} // namespace tarvix
