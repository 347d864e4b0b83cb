#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

class DpxDugme;

// The save row of a form: the form's message, or the dirty indicator ("Kaydedilmemiş
// değişiklikler var. Kaydetmek için Ctrl+S." / "Değişiklik yok."), stepping through the form's
// pages ("Önceki" and "Sonraki", each hidden where it leads nowhere, both with one page), "Vazgeç"
// and the save button, which reads "Kaydediliyor…" and does nothing, like "Vazgeç", while a save
// runs. A read-only form has no save button. A change of the dirty flag redraws only the
// indicator. The row is marked as the window's action bar: toasts stand above it.
class DpxFormAltCubugu : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString kaydetEtiketi = QStringLiteral("Değişiklikleri Kaydet");
        // Names the row "<ad>-alt-cubuk" and its buttons "<ad>-vazgec", "<ad>-kaydet".
        QString ad = QStringLiteral("dpx-form");
        int sayfaSayisi = 1;
    };
    struct Eylemler {
        std::function<void(int)> sayfaSec;
        std::function<void()> vazgec;
        std::function<void()> kaydet;
    };

    DpxFormAltCubugu(Ayar ayar, Eylemler eylemler, QWidget *ust = nullptr);

    void ayarla(bool kaydediliyor, const std::optional<QString> &formMesaji, int sayfa);
    void kirliAyarla(bool kirli);
    // What the dirty indicator says while the form is dirty (a count of what changed); empty:
    // the kit's own sentence.
    void kirliMetniAyarla(const QString &metin);
    void saltOkunurAyarla(bool saltOkunur);
    void sayfaSayisiAyarla(int sayfaSayisi);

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

    Ayar ayar_;
    Eylemler eylemler_;
    bool kaydediliyor_ = false;
    bool kirli_ = false;
    bool saltOkunur_ = false;
    std::optional<QString> mesaj_;
    QString kirliMetni_;
    int sayfa_ = 0;
    QWidget *nokta_;
    QLabel *durum_;
    DpxDugme *onceki_;
    DpxDugme *sonraki_;
    DpxDugme *vazgec_;
    DpxDugme *kaydet_;
};

} // namespace tarvix
