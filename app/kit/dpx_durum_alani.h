#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

// The place of a view's content while it loads: the content once data is there (whatever the
// error), the busy status while there is neither data nor an error, and with an error and no
// data the error's status with "Tekrar dene" (DpxDurumKarti, without a frame).
class DpxDurumAlani : public QWidget {
    Q_OBJECT
public:
    enum class Gorunum { yukleniyor, hata, icerik };

    DpxDurumAlani(std::function<QWidget *()> icerikKurucu, std::function<void()> yenidenDene,
                  QWidget *ust = nullptr);

    // hata: none while loading or after success. The content is built anew on every call that
    // shows it.
    void ayarla(const std::optional<QString> &hata, bool veriVar);

    Gorunum gorunum() const { return gorunum_; }
    QWidget *gosterilen() const { return gosterilen_; }

private:
    std::function<QWidget *()> icerikKurucu_;
    std::function<void()> yenidenDene_;
    QVBoxLayout *dizi_;
    QPointer<QWidget> gosterilen_;
    Gorunum gorunum_ = Gorunum::yukleniyor;
};

} // namespace tarvix
