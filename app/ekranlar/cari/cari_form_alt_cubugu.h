#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DpxDugme;

// The account form's bottom bar: the form message or the dirty indicator, tab stepping, "Vazgeç"
// and the save button. A change of the dirty flag redraws only the indicator.
class CariFormAltCubugu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSonSekme = 5;

    struct Eylemler {
        std::function<void(int)> sekmeSec;
        std::function<void()> vazgec;
        std::function<void()> kaydet;
    };

    CariFormAltCubugu(bool yeni, Eylemler eylemler, QWidget *ust = nullptr);

    void ayarla(bool kaydediliyor, const std::optional<QString> &formMesaji, int sekme);
    void kirliAyarla(bool kirli);

    // What the status area shows now.
    QString durumMetni() const;
    DpxDugme *onceki() const { return onceki_; }
    DpxDugme *sonraki() const { return sonraki_; }
    DpxDugme *vazgec() const { return vazgec_; }
    DpxDugme *kaydet() const { return kaydet_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void kirliyiCiz();

    bool yeni_;
    Eylemler eylemler_;
    bool kaydediliyor_ = false;
    bool kirli_ = false;
    std::optional<QString> mesaj_;
    int sekme_ = 0;
    QWidget *nokta_;
    QLabel *durum_;
    DpxDugme *onceki_;
    DpxDugme *sonraki_;
    DpxDugme *vazgec_;
    DpxDugme *kaydet_;
};

} // namespace tarvix
