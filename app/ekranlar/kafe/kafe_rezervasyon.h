#pragma once

// A table reservation as the reservations screen's day chart shows it. Its reader and the screen
// belong to the reservations work; the block below only draws one.

#include <QString>
#include <QWidget>

#include <functional>

namespace tarvix {

struct KfTon;

enum class KafeRezDurum { bekliyor, onaylandi, geldi, gelmedi, iptal };
QString kafeRezDurumEtiketi(KafeRezDurum durum); // "Bekliyor", "Onaylandı", "Geldi", "Gelmedi", "İptal"

struct KafeRezervasyon {
    qint64 id = 0;
    QString ad;   // the guest's name
    QString saat; // start, "19:30"
    int kisi = 0;
    QString not_;
    KafeRezDurum durum = KafeRezDurum::bekliyor;
    QString durumEtiketiSunucu{}; // the server's "durum_etiket"; empty: the status's own label

    QString durumEtiketi() const;
    bool operator==(const KafeRezervasyon &) const = default;
};

namespace kafe {

// One reservation of the day chart, which sizes and places it ("rez-blok-" + id): a box in the
// tone of its status with a bar down its left edge, the time, the name cut with "…" and the party
// size with a person icon; the tooltip gives the whole, with the note on a second line.
class Blok : public QWidget {
    Q_OBJECT
public:
    Blok(KafeRezervasyon rezervasyon, std::function<void()> tikla, QWidget *ust = nullptr);

    static const KfTon &ton(KafeRezDurum durum);
    static QString ipucuMetni(const KafeRezervasyon &r);
    const KafeRezervasyon &rezervasyon() const { return rezervasyon_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    KafeRezervasyon rezervasyon_;
    std::function<void()> tikla_;
};

} // namespace kafe

} // namespace tarvix
