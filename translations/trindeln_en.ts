<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ArmsView</name>
    <message>
        <source>Armarnas läge kan inte visas</source>
        <translation>The arms&apos; position cannot be shown</translation>
    </message>
    <message>
        <source>Arm 1 %1°, arm 2 %2°</source>
        <translation>Arm 1 %1°, arm 2 %2°</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Arm1</source>
        <translation>Arm1</translation>
    </message>
    <message>
        <source>Arm2</source>
        <translation>Arm2</translation>
    </message>
    <message>
        <source>Totalt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Kinetisk</source>
        <translation>Kinetic</translation>
    </message>
    <message>
        <source>Läges</source>
        <translation>Potential</translation>
    </message>
    <message>
        <source>Kin. Arm1</source>
        <translation>Kin. Arm1</translation>
    </message>
    <message>
        <source>Pot.</source>
        <translation>Pot.</translation>
    </message>
    <message>
        <source>Kin. Arm2</source>
        <translation>Kin. Arm2</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Kopia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Tid (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Läge (varv)</source>
        <translation>Angle (rev)</translation>
    </message>
    <message>
        <source>Rotation (varv/s)</source>
        <translation>Rotation (rev/s)</translation>
    </message>
    <message>
        <source>Energi (J)</source>
        <translation>Energy (J)</translation>
    </message>
    <message>
        <source>arm1 (varv)</source>
        <translation>arm1 (rev)</translation>
    </message>
    <message>
        <source>arm2 (varv)</source>
        <translation>arm2 (rev)</translation>
    </message>
    <message>
        <source>arm1 (varv/s)</source>
        <translation>arm1 (rev/s)</translation>
    </message>
    <message>
        <source>arm2 (varv/s)</source>
        <translation>arm2 (rev/s)</translation>
    </message>
    <message>
        <source>log10 avstånd (rad)</source>
        <translation>log10 distance (rad)</translation>
    </message>
    <message>
        <source>λ: –</source>
        <translation>λ: –</translation>
    </message>
    <message>
        <source>λ ≈ %1 1/s</source>
        <translation>λ ≈ %1 1/s</translation>
    </message>
    <message>
        <source>%1, fördubblingstid %2 s</source>
        <translation>%1, doubling time %2 s</translation>
    </message>
    <message>
        <source>Kopiorna är lika: avståndet är 0.</source>
        <translation>The copies are identical: the distance is 0.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Visar den här hjälpen.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Visar programmets version.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>Se %1 --help.</source>
        <translation>See %1 --help.</translation>
    </message>
    <message>
        <source>Okänd flagga: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Oväntat argument: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Användning: %1 [flaggor]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Simulerar en kaotisk dubbelpendel av två stela armar.</source>
        <translation>Simulates a chaotic double pendulum of two rigid bars.</translation>
    </message>
    <message>
        <source>Flaggor:</source>
        <translation>Options:</translation>
    </message>
</context>
<context>
    <name>EnergyTable</name>
    <message>
        <source>Energier (J)</source>
        <translation>Energies (J)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PictureCaptions</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 för arm %2 är för stor.</source>
        <translation>%1 of arm %2 is too large.</translation>
    </message>
    <message>
        <source>%1 för arm %2 kan inte vara negativ.</source>
        <translation>%1 of arm %2 cannot be negative.</translation>
    </message>
    <message>
        <source>GrafTid måste vara minst 0.001 s.</source>
        <translation>The time axis must be at least 0.001 s.</translation>
    </message>
    <message>
        <source>GrafTid får vara högst %1 s.</source>
        <translation>The time axis may be at most %1 s.</translation>
    </message>
    <message>
        <source>Parametrarna ger för stora värden.</source>
        <translation>The parameters give too large values.</translation>
    </message>
    <message>
        <source>Arm 2 saknar massa: går inte att simulera.</source>
        <translation>Arm 2 has no mass: cannot simulate.</translation>
    </message>
    <message>
        <source>Ett startvärde är för stort.</source>
        <translation>An initial value is too large.</translation>
    </message>
    <message>
        <source>Startvärdena ger oändlig energi.</source>
        <translation>The initial values give infinite energy.</translation>
    </message>
    <message>
        <source>En differens är för stor.</source>
        <translation>A difference is too large.</translation>
    </message>
    <message>
        <source>%1 för arm %2 är inget tal.</source>
        <translation>%1 of arm %2 is not a number.</translation>
    </message>
    <message>
        <source>GrafTid (s) är inget tal.</source>
        <translation>Time axis (s) is not a number.</translation>
    </message>
    <message>
        <source>Läge (grader)</source>
        <translation>Angle (degrees)</translation>
    </message>
    <message>
        <source>Rotation (varv/s)</source>
        <translation>Rotation (rev/s)</translation>
    </message>
    <message>
        <source>Differens i läge (grader)</source>
        <translation>Difference in angle (degrees)</translation>
    </message>
    <message>
        <source>Differens i rotation (grad/s)</source>
        <translation>Difference in rotation (deg/s)</translation>
    </message>
</context>
<context>
    <name>WindowScrolling</name>
    <message>
        <source>Rulla fönstret uppåt och nedåt</source>
        <translation>Scroll the window up and down</translation>
    </message>
    <message>
        <source>Rulla fönstret åt sidan</source>
        <translation>Scroll the window sideways</translation>
    </message>
</context>
<context>
    <name>frmTrindel</name>
    <message>
        <source>Friktion (1/s)</source>
        <translation>Friction (1/s)</translation>
    </message>
    <message>
        <source>Längd (mm)</source>
        <translation>Length (mm)</translation>
    </message>
    <message>
        <source>Bredd (mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>Massa (g)</source>
        <translation>Mass (g)</translation>
    </message>
    <message>
        <source>Extravikt (g)</source>
        <translation>Extra wt. (g)</translation>
    </message>
    <message>
        <source>Motvikt (g)</source>
        <translation>Balance (g)</translation>
    </message>
    <message>
        <source>%1, arm %2</source>
        <translation>%1, arm %2</translation>
    </message>
    <message>
        <source>Parametrar</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Arm 1</source>
        <translation>Arm 1</translation>
    </message>
    <message>
        <source>Läge</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>&amp;GrafTid (s)</source>
        <translation>&amp;Time axis (s)</translation>
    </message>
    <message>
        <source>Arm 2</source>
        <translation>Arm 2</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Visa</source>
        <comment>applies the parameters</comment>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Startvärden</source>
        <translation>Initial values</translation>
    </message>
    <message>
        <source>&amp;Läge i grader, räknat från lodlinjen</source>
        <translation>&amp;Angle in degrees from the vertical</translation>
    </message>
    <message>
        <source>&amp;Rotation kring axel(varv/s)</source>
        <translation>&amp;Rotation about axle (rev/s)</translation>
    </message>
    <message>
        <source>&amp;Rotation (varv/s)</source>
        <translation>&amp;Rotation (rev/s)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Paus</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>St&amp;opp</source>
        <translation>St&amp;op</translation>
    </message>
    <message>
        <source>Arm2</source>
        <translation>Arm2</translation>
    </message>
    <message>
        <source>Läge arm2</source>
        <translation>Arm 2 angle</translation>
    </message>
    <message>
        <source>Läge och rotation</source>
        <translation>Angle and rotation</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Löp&amp;ande</source>
        <translation>Rea&amp;l time</translation>
    </message>
    <message>
        <source>&amp;Fjärileffekt</source>
        <translation>&amp;Butterfly</translation>
    </message>
    <message>
        <source>Läge på torus</source>
        <translation>Torus path</translation>
    </message>
    <message>
        <source>Visa</source>
        <comment>the views</comment>
        <translation>View</translation>
    </message>
    <message>
        <source>Energi</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Läge(tid)</source>
        <translation>Angle(time)</translation>
    </message>
    <message>
        <source>Rotation(tid)</source>
        <translation>Rotation(time)</translation>
    </message>
    <message>
        <source>E1(t)   E2(t)</source>
        <translation>E1(t)   E2(t)</translation>
    </message>
    <message>
        <source>Ek(t)   Ep(t)</source>
        <translation>Ek(t)   Ep(t)</translation>
    </message>
    <message>
        <source>Ekp12 (t)</source>
        <translation>Ekp12 (t)</translation>
    </message>
    <message>
        <source>Bara pendel</source>
        <translation>Pendulum only</translation>
    </message>
    <message>
        <source>Läge2(läge1)</source>
        <translation>Angle2(angle1)</translation>
    </message>
    <message>
        <source>Rot.2(rot.1)</source>
        <translation>Rot.2(rot.1)</translation>
    </message>
    <message>
        <source>Rot.1(läge1)</source>
        <translation>Rot.1(angle1)</translation>
    </message>
    <message>
        <source>Rot.2(läge2)</source>
        <translation>Rot.2(angle2)</translation>
    </message>
    <message>
        <source>&amp;Differens i läge (grader):</source>
        <translation>&amp;Difference in angle (degrees):</translation>
    </message>
    <message>
        <source>Diff. i  rotation (grad/s):</source>
        <translation>Diff. in rotation (deg/s):</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Arm1</source>
        <translation>Arm1</translation>
    </message>
    <message>
        <source>Pendelns armar</source>
        <translation>The pendulum&apos;s arms</translation>
    </message>
    <message>
        <source>Energistaplar</source>
        <translation>Energy bars</translation>
    </message>
    <message>
        <source>Ek1</source>
        <translation>Ek1</translation>
    </message>
    <message>
        <source>Ep1</source>
        <translation>Ep1</translation>
    </message>
    <message>
        <source>Ek2</source>
        <translation>Ek2</translation>
    </message>
    <message>
        <source>Ep2</source>
        <translation>Ep2</translation>
    </message>
    <message>
        <source>E1</source>
        <translation>E1</translation>
    </message>
    <message>
        <source>E2</source>
        <translation>E2</translation>
    </message>
    <message>
        <source>Ek</source>
        <translation>Ek</translation>
    </message>
    <message>
        <source>Ep</source>
        <translation>Ep</translation>
    </message>
    <message>
        <source>Etot</source>
        <translation>Etot</translation>
    </message>
    <message>
        <source>(J)</source>
        <translation>(J)</translation>
    </message>
    <message>
        <source>E_k</source>
        <translation>E_k</translation>
    </message>
    <message>
        <source>E_p</source>
        <translation>E_p</translation>
    </message>
    <message>
        <source>E_tot</source>
        <translation>E_tot</translation>
    </message>
    <message>
        <source>Båda</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Totalt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Baksida</source>
        <translation>Back side</translation>
    </message>
    <message>
        <source>Hjälplinjer</source>
        <translation>Grid lines</translation>
    </message>
    <message>
        <source>Avstånd</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Sp&amp;år</source>
        <translation>Tra&amp;il</translation>
    </message>
</context>
<context>
    <name>trindel::frmProgram</name>
    <message>
        <source>GrafTid %1 s får inte plats i minnet.</source>
        <translation>A time axis of %1 s does not fit in memory.</translation>
    </message>
    <message>
        <source>GrafTid ändrad: körningen stoppades.</source>
        <translation>Time axis changed: run stopped.</translation>
    </message>
    <message>
        <source>Arm 2 saknar massa: går inte att simulera.</source>
        <translation>Arm 2 has no mass: cannot simulate.</translation>
    </message>
    <message>
        <source>Rörelsen blev instabil: körningen stoppades.</source>
        <translation>The motion became unstable: run stopped.</translation>
    </message>
    <message>
        <source>Rotationen är för snabb för tidssteget 1 ms.</source>
        <translation>Rotation too fast for the 1 ms time step.</translation>
    </message>
    <message>
        <source>&amp;Fortsätt</source>
        <translation>Res&amp;ume</translation>
    </message>
    <message>
        <source>&amp;Paus</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Paus</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Diagram: %1</source>
        <translation>Chart: %1</translation>
    </message>
</context>
</TS>
