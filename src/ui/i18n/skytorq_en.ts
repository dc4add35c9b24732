<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Skytorq</name>
    <message>
        <source>Inclinazione piano</source>
        <translation>tilt-up</translation>
    </message>
    <message>
        <source>Spostamento del baricentro delle masse</source>
        <translation>Center of gravity of the masses</translation>
    </message>
    <message>
        <source>Skytorq status</source>
        <translation>Skytorq status</translation>
    </message>
    <message>
        <source>Tensione banco [V]:</source>
        <translation>Bench voltage [V]:</translation>
    </message>
    <message>
        <source>Corrente banco [mA]:</source>
        <translation>Bench current [mA]:</translation>
    </message>
    <message>
        <source>Eliche sulla testa [%]:</source>
        <translation>Propellers over the head [%]:</translation>
    </message>
    <message>
        <source>Perdite testa [V]:</source>
        <translation>Head losses [V]:</translation>
    </message>
    <message>
        <source>Perdite testa [W]:</source>
        <translation>Head losses [W]:</translation>
    </message>
    <message>
        <source>Perdite testa [%]:</source>
        <translation>Head losses [%]:</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Tempo di test</source>
        <translation>Test time</translation>
    </message>
    <message>
        <source>Skytorq</source>
        <translation>Skytorq</translation>
    </message>
    <message>
        <source>Baricentro</source>
        <translation>Center of gravity</translation>
    </message>
    <message>
        <source>Certif.dati</source>
        <translation>Data input</translation>
    </message>
    <message>
        <source>Certif.misure</source>
        <translation>Measures table</translation>
    </message>
    <message>
        <source>Grafici</source>
        <translation>Grafics</translation>
    </message>
    <message>
        <source>Impostazioni</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ADC</source>
        <translation>Meas.details</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>LogBook</source>
        <translation>LogBook</translation>
    </message>
    <message>
        <source>Calibrazione</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Com:</source>
        <translation>Com:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Salva cfg</source>
        <translation>Save config</translation>
    </message>
    <message>
        <source>Leggi cfg</source>
        <translation>Load config</translation>
    </message>
    <message>
        <source>Nuovo lavoro</source>
        <translation>New data</translation>
    </message>
    <message>
        <source>Importa dati</source>
        <translation>Data import</translation>
    </message>
    <message>
        <source>Leggi dati</source>
        <translation>Load Data</translation>
    </message>
    <message>
        <source>Salva dati</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>Stampa dati</source>
        <translation>Print Data</translation>
    </message>
    <message>
        <source>Esporta dati CSV</source>
        <translation>CSV data export</translation>
    </message>
    <message>
        <source>Richiedi certificato</source>
        <translation>Request Certif.</translation>
    </message>
    <message>
        <source>Invio file al server</source>
        <translation>Send file to server</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Esci veloce</source>
        <translation>Quick exit</translation>
    </message>
    <message>
        <source>Connetti</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>equilibra</source>
        <translation>balance</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Leggi da Testa</source>
        <translation>Load from head</translation>
    </message>
    <message>
        <source>Leggi Testa data</source>
        <translation>Load data head</translation>
    </message>
    <message>
        <source>Salva in Testa </source>
        <translation>Save to head</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Centra bolla</source>
        <translation>Level Zeroing</translation>
    </message>
    <message>
        <source>Azzera forze</source>
        <translation>Zeroing</translation>
    </message>
    <message>
        <source>Azzera corrente</source>
        <translation>Current Zeroing</translation>
    </message>
    <message>
        <source>Azzera offset</source>
        <translation>Abs.values</translation>
    </message>
    <message>
        <source>Imposta il peso drone</source>
        <translation>Set drones weight</translation>
    </message>
    <message>
        <source>Azzera con peso</source>
        <translation>Zeroing with drone</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Esempio</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Vista Ridotta</source>
        <translation>Reduced view</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Fiera</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Colori testo</source>
        <translation>Text colours</translation>
    </message>
    <message>
        <source>Colore campi editabili</source>
        <translation>Editable fields colour</translation>
    </message>
    <message>
        <source>Colore campi non editabili</source>
        <translation>Read-only fields colour</translation>
    </message>
    <message>
        <source>Colore sfondo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Colore descrizioni</source>
        <translation>Descriptions colour</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Carica file</source>
        <translation>Load file</translation>
    </message>
    <message>
        <source>Comprimi</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Cancella riga</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Acquisisci</source>
        <translation>Acquire</translation>
    </message>
    <message>
        <source>Calcolo fdt</source>
        <translation>Compute fdt</translation>
    </message>
    <message>
        <source>Tensione: [V]</source>
        <translation>Voltage: [V]</translation>
    </message>
    <message>
        <source>Corrente [A]</source>
        <translation>Current [A]</translation>
    </message>
    <message>
        <source>Potenza [W]:</source>
        <translation>Power [W]:</translation>
    </message>
    <message>
        <source>Energia [Wh]:</source>
        <translation>Energy [Wh]:</translation>
    </message>
    <message>
        <source>Capacità [mAh]:</source>
        <translation>Capacity [mAh]:</translation>
    </message>
    <message>
        <source>Efficienza [%]:</source>
        <translation>Efficiency [%]:</translation>
    </message>
    <message>
        <source>Pressione [mBar]:</source>
        <translation>Pressure [mBar]:</translation>
    </message>
    <message>
        <source>Temperatura:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Perdite cavi[W]:</source>
        <translation>Cable losses [W]:</translation>
    </message>
    <message>
        <source>Perdite conn.[W]:</source>
        <translation>Plug losses [W]:</translation>
    </message>
    <message>
        <source>Perdite centr.[W]:</source>
        <translation>Controller losses [W]:</translation>
    </message>
    <message>
        <source>Perdite tot. [W]:</source>
        <translation>Total losses [W]:</translation>
    </message>
    <message>
        <source>Potenza spec. [W/kgf]</source>
        <translation>Spec. power [W/kgf]</translation>
    </message>
    <message>
        <source>Indice SK [mN/W]: </source>
        <translation>SK Index [mN/W]: </translation>
    </message>
    <message>
        <source>Beccheggio [gradi]:</source>
        <translation>Pitch [degrees]:</translation>
    </message>
    <message>
        <source>Rollio [gradi]:</source>
        <translation>Roll [degrees]:</translation>
    </message>
    <message>
        <source>Delta Forza X [kgf]:</source>
        <translation>Delta load X [kgf]:</translation>
    </message>
    <message>
        <source>Delta Forza Y [kgf]:</source>
        <translation>Delta load Y [kgf]:</translation>
    </message>
    <message>
        <source>Delta Forza XY [kgf]:</source>
        <translation>Delta load XY [kgf]:</translation>
    </message>
    <message>
        <source>Direzione [gradi]:</source>
        <translation>Direction [degrees]:</translation>
    </message>
    <message>
        <source>Forza Z [kgf]:</source>
        <translation>Load Z [kgf]:</translation>
    </message>
    <message>
        <source>Spinta Z [kgf]:</source>
        <translation>Thrust Z [kgf]:</translation>
    </message>
    <message>
        <source>Rumorosità [dB]:</source>
        <translation>Noise [dB]:</translation>
    </message>
    <message>
        <source>Misure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Nom.</source>
        <translation>Nom.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Peso drone</source>
        <translation>Drone weight</translation>
    </message>
    <message>
        <source>Peso [g]</source>
        <translation>Weight [g]</translation>
    </message>
    <message>
        <source>Peso max</source>
        <translation>Max weight</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Azzera</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Payload</source>
        <translation>Payload</translation>
    </message>
    <message>
        <source>Payload [g]</source>
        <translation>Payload [g]</translation>
    </message>
    <message>
        <source>Payload max</source>
        <translation>Max payload</translation>
    </message>
    <message>
        <source>Carico massimo misurabile prima che il drone sollevi la testa</source>
        <translation>Largest load measurable before the drone lifts the head</translation>
    </message>
    <message>
        <source>Freeze 1</source>
        <translation>Freeze 1</translation>
    </message>
    <message>
        <source>Freeze 2</source>
        <translation>Freeze 2</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Disabilita attenuazione</source>
        <translation>Disable attenuation</translation>
    </message>
    <message>
        <source>Non corregge la spinta per le eliche che coprono la testa</source>
        <translation>Does not correct the thrust for the propellers over the head</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>RX: 0 s/s</source>
        <translation>RX: 0 s/s</translation>
    </message>
    <message>
        <source>Numero di pacchetti al secondo</source>
        <translation>Packet per second</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Invia dati</source>
        <translation>Send data</translation>
    </message>
    <message>
        <source>Alimentazione drone</source>
        <translation>Power supply of drone</translation>
    </message>
    <message>
        <source>Attendere ...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>Skytorq drone test bench
support@skytorq.example</source>
        <translation>Skytorq drone test bench
support@skytorq.example</translation>
    </message>
    <message>
        <source>Strain Gage</source>
        <translation>Strain Gage</translation>
    </message>
    <message>
        <source>Forza ortogonale al trasduttore [gr]</source>
        <translation>Hortogonal load on the strain gage [gr]</translation>
    </message>
    <message>
        <source>Offset forza ortogonale al trasduttore [gr]</source>
        <translation>Offset hortogonal load [gr]</translation>
    </message>
    <message>
        <source>Forza - offset ortogonale al trasd.[gr]</source>
        <translation>Load - offset [gr]</translation>
    </message>
    <message>
        <source>Forza Z [gr]</source>
        <translation>Load Z [gr]</translation>
    </message>
    <message>
        <source>Forza XY [gr]</source>
        <translation>Load XY [gr]</translation>
    </message>
    <message>
        <source>Inclinazione strain gage [°]</source>
        <translation>Strain gage tilt [°]</translation>
    </message>
    <message>
        <source>Deformazione molla [mm]</source>
        <translation>Spring&apos;s deformation [mm]</translation>
    </message>
    <message>
        <source>Spostamento verticale [mm]</source>
        <translation>Vertical movement [mm]</translation>
    </message>
    <message>
        <source>Forza sulla molla [gr]</source>
        <translation>Spring&apos;s load [gr]</translation>
    </message>
    <message>
        <source>Forza orizzontale sulla testa [gr]</source>
        <translation>Horizzontal load on the head [gr]</translation>
    </message>
    <message>
        <source>Dettaglio pesata</source>
        <translation>Weighing detail</translation>
    </message>
    <message>
        <source>Forza verticale 3 molle</source>
        <translation>Vertical load 3 springs</translation>
    </message>
    <message>
        <source>Forza reazione molla</source>
        <translation>Spring reaction load</translation>
    </message>
    <message>
        <source>Peso testa di misura</source>
        <translation>Measuring head weight</translation>
    </message>
    <message>
        <source>Tara (Offset)</source>
        <translation>Tare (Offset)</translation>
    </message>
    <message>
        <source>Peso sulla testa </source>
        <translation>Weight on the head </translation>
    </message>
    <message>
        <source>Sommatoria sensori forza </source>
        <translation>Sum of the load sensors </translation>
    </message>
    <message>
        <source>Recupero errori </source>
        <translation>Error recovery </translation>
    </message>
    <message>
        <source>Peso risultante [g] </source>
        <translation>Resulting weight [g] </translation>
    </message>
    <message>
        <source>Flusso dati:</source>
        <translation>Data stream:</translation>
    </message>
    <message>
        <source>Baricentro delle masse</source>
        <translation>Center of gravity of the masses</translation>
    </message>
    <message>
        <source>Spinta [kgf]</source>
        <translation>Thrust [kgf]</translation>
    </message>
    <message>
        <source>Potenza [W]</source>
        <translation>Power [W]</translation>
    </message>
    <message>
        <source>Tensione [V]</source>
        <translation>Voltage [V]</translation>
    </message>
    <message>
        <source>Inerziale</source>
        <translation>Inertial</translation>
    </message>
    <message>
        <source>Zero X</source>
        <translation>Zero X</translation>
    </message>
    <message>
        <source>Zero Y</source>
        <translation>Zero Y</translation>
    </message>
    <message>
        <source>1. Pesare un braccetto ed inserire il peso</source>
        <translation>1. Weigh one arm and enter its weight</translation>
    </message>
    <message>
        <source>2. Poggiare la testa di misura con i braccetti su tre bilance di precisione</source>
        <translation>2. Lay the measuring head with its arms on three precision scales</translation>
    </message>
    <message>
        <source>4. Poggiare un peso vicino al fondoscala della testa di misura, più centrato possibile</source>
        <translation>4. Lay a weight near the head&apos;s full scale, as centred as possible</translation>
    </message>
    <message>
        <source>6. Se nessun errore è apparso premere conferma</source>
        <translation>6. If no error appeared press confirm</translation>
    </message>
    <message>
        <source>7. Poggiare un peso noto e verificare la rispondenza</source>
        <translation>7. Lay a known weight and check the reading</translation>
    </message>
    <message>
        <source>Calibrazione celle di carico sui bracci</source>
        <translation>Load cells on the arm calibration</translation>
    </message>
    <message>
        <source>Sens.1</source>
        <translation>Sens.1</translation>
    </message>
    <message>
        <source>Sens.2</source>
        <translation>Sens.2</translation>
    </message>
    <message>
        <source>Sens.3</source>
        <translation>Sens.3</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Adc</source>
        <translation>Adc</translation>
    </message>
    <message>
        <source>Peso 1 gr</source>
        <translation>Weight 1 gr</translation>
    </message>
    <message>
        <source>Acq. 1</source>
        <translation>Acq. 1</translation>
    </message>
    <message>
        <source>Peso 2 gr</source>
        <translation>Weight 2 gr</translation>
    </message>
    <message>
        <source>Acq. 2</source>
        <translation>Acq. 2</translation>
    </message>
    <message>
        <source>new m</source>
        <translation>new m</translation>
    </message>
    <message>
        <source>new q</source>
        <translation>new q</translation>
    </message>
    <message>
        <source>new n0</source>
        <translation>new n0</translation>
    </message>
    <message>
        <source>forza gr</source>
        <translation>Thrust gr</translation>
    </message>
    <message>
        <source>Peso braccetto</source>
        <translation>Arm weight</translation>
    </message>
    <message>
        <source>Acquisizione 1</source>
        <translation>Acquisition 1</translation>
    </message>
    <message>
        <source>Acquisizione 2</source>
        <translation>Acquisition 2</translation>
    </message>
    <message>
        <source>CalcoloSG</source>
        <translation>CalcoloSG</translation>
    </message>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Procedura di calibrazione</source>
        <translation>Calibration procedure</translation>
    </message>
    <message>
        <source>Calibrazione cella di carico inferiore</source>
        <translation>Lower load cell calibration</translation>
    </message>
    <message>
        <source>Peso 1 [g]</source>
        <translation>Weight 1 [g]</translation>
    </message>
    <message>
        <source>Peso 2 [g]</source>
        <translation>Weight 2 [g]</translation>
    </message>
    <message>
        <source>nuovo m</source>
        <translation>new m</translation>
    </message>
    <message>
        <source>nuovo n0</source>
        <translation>new n0</translation>
    </message>
    <message>
        <source>F4 [g] =</source>
        <translation>F4 [g] =</translation>
    </message>
    <message>
        <source>x (</source>
        <translation>x (</translation>
    </message>
    <message>
        <source>Calibrazione sensore corrente</source>
        <translation>Current calibration</translation>
    </message>
    <message>
        <source>Corrente [mA]</source>
        <translation>Current [mA]</translation>
    </message>
    <message>
        <source>x(0 -</source>
        <translation>x(0 -</translation>
    </message>
    <message>
        <source>I [mA] =</source>
        <translation>I [mA] =</translation>
    </message>
    <message>
        <source>Calibrazione sensore tensione</source>
        <translation>Voltage calibration</translation>
    </message>
    <message>
        <source>Tensione [mV]</source>
        <translation>Voltage [mV]</translation>
    </message>
    <message>
        <source>Acquisizione</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>x(0</source>
        <translation>x(0</translation>
    </message>
    <message>
        <source>V [mV] =</source>
        <translation>V [mV] =</translation>
    </message>
    <message>
        <source>Recupero errori</source>
        <translation>Error recovery</translation>
    </message>
    <message>
        <source>Peso noto [g]</source>
        <translation>Known weight [g]</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Scrive la calibrazione nella testa di misura</source>
        <translation>Writes the calibration into the measuring head</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Dettaglio</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Nominativo</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Indirizzo e città</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>Post code</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Codice cliente</source>
        <translation>Customer code</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Drones</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Modello</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Seriale</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Num.eliche</source>
        <translation>Propellers</translation>
    </message>
    <message>
        <source>Dia assi rot.</source>
        <translation>Rotor dia</translation>
    </message>
    <message>
        <source>Dia eliche</source>
        <translation>Propell.dia</translation>
    </message>
    <message>
        <source>Frame dia</source>
        <translation>Frame dia</translation>
    </message>
    <message>
        <source>Frame spess.</source>
        <translation>Frame thick.</translation>
    </message>
    <message>
        <source>Ingom. max</source>
        <translation>Max size</translation>
    </message>
    <message>
        <source>Perdite frame</source>
        <translation>Frame losses</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Spinta persa sui bracci del frame</source>
        <translation>Thrust lost on the frame&apos;s arms</translation>
    </message>
    <message>
        <source>Calcola</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Batteria</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Tipo batteria</source>
        <translation>Battery type</translation>
    </message>
    <message>
        <source>Celle</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Batt.cap.</source>
        <translation>Batt.cap.</translation>
    </message>
    <message>
        <source>Batt.C</source>
        <translation>Batt.C</translation>
    </message>
    <message>
        <source>Batt.C max</source>
        <translation>Batt.C max</translation>
    </message>
    <message>
        <source>Peso batt.</source>
        <translation>Batt.weight</translation>
    </message>
    <message>
        <source>Batt.voltage</source>
        <translation>Batt.voltage</translation>
    </message>
    <message>
        <source>Batt.spunto</source>
        <translation>Inrush batt.</translation>
    </message>
    <message>
        <source>mAh</source>
        <translation>mAh</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Foto del drone</source>
        <translation>Drone pictures</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Dim [K]</source>
        <translation>Size [K]</translation>
    </message>
    <message>
        <source>Resistenza cavi</source>
        <translation>Cable resistance</translation>
    </message>
    <message>
        <source>Cavi</source>
        <translation>Cables</translation>
    </message>
    <message>
        <source>Lungh.</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Sez.</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Qtà</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>ro</source>
        <translation>ro</translation>
    </message>
    <message>
        <source>R [ohm]</source>
        <translation>R [ohm]</translation>
    </message>
    <message>
        <source>Cavi motore</source>
        <translation>Motor cable</translation>
    </message>
    <message>
        <source>Cavi batteria</source>
        <translation>Battery cable</translation>
    </message>
    <message>
        <source>R cavi</source>
        <translation>R cables</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>Lungh. mm, Sez. mm², ro ohm·mm²/m</source>
        <translation>Length mm, Section mm², ro ohm·mm²/m</translation>
    </message>
    <message>
        <source>Resistenza connettori</source>
        <translation>Plug resistance</translation>
    </message>
    <message>
        <source>Connettori</source>
        <translation>Plugs</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>R[ohm]</source>
        <translation>R[ohm]</translation>
    </message>
    <message>
        <source>Conn.motore</source>
        <translation>Motor plugs</translation>
    </message>
    <message>
        <source>Conn. batteria</source>
        <translation>Battery plugs</translation>
    </message>
    <message>
        <source>R connettori</source>
        <translation>R plugs</translation>
    </message>
    <message>
        <source>R di un connettore per la quantità</source>
        <translation>R of one plug times the quantity</translation>
    </message>
    <message>
        <source>Componenti</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>Versione</source>
        <translation>Realease</translation>
    </message>
    <message>
        <source>Motori</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Eliche</source>
        <translation>Propeller</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Imu</source>
        <translation>Imu</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>Ricevitore</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>Telecomando</source>
        <translation>TX radio</translation>
    </message>
    <message>
        <source>Blue -&gt; Spinta [gr]  / Red -&gt; Spinta specifica Isk [mN/w]</source>
        <translation>Blue -&gt; Thrust [gr]  / Red -&gt; Specific thrust Isk [mN/w]</translation>
    </message>
    <message>
        <source>Potenza assorbita [W]</source>
        <translation>Electric power [W]</translation>
    </message>
    <message>
        <source>Potenza specifica [W/kg]</source>
        <translation>Specific power [W/kg]</translation>
    </message>
    <message>
        <source>Umidità</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Rumore</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Strain4</source>
        <translation>Strain4</translation>
    </message>
    <message>
        <source>Strain1</source>
        <translation>Strain1</translation>
    </message>
    <message>
        <source>Strain2</source>
        <translation>Strain2</translation>
    </message>
    <message>
        <source>Strain3</source>
        <translation>Strain3</translation>
    </message>
    <message>
        <source>Acc.X</source>
        <translation>Acc.X</translation>
    </message>
    <message>
        <source>Acc.Y</source>
        <translation>Acc.Y</translation>
    </message>
    <message>
        <source>Acc.Z</source>
        <translation>Acc.Z</translation>
    </message>
    <message>
        <source>Bussola X</source>
        <translation>Compass X</translation>
    </message>
    <message>
        <source>Bussola Y</source>
        <translation>Compass Y</translation>
    </message>
    <message>
        <source>Bussola Z</source>
        <translation>Compass Z</translation>
    </message>
    <message>
        <source>Gyro X</source>
        <translation>Gyro X</translation>
    </message>
    <message>
        <source>Gyro Y</source>
        <translation>Gyro Y</translation>
    </message>
    <message>
        <source>Gyro Z</source>
        <translation>Gyro Z</translation>
    </message>
    <message>
        <source>Temp.aria</source>
        <translation>Air temp.</translation>
    </message>
    <message>
        <source>Pressione</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Tensione Banco</source>
        <translation>Bench voltage</translation>
    </message>
    <message>
        <source>Corrente Banco</source>
        <translation>Bench current</translation>
    </message>
    <message>
        <source>Tensione Drone</source>
        <translation>Drone voltage</translation>
    </message>
    <message>
        <source>Corrente Drone</source>
        <translation>Drone current</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Offset cella di carico 1</source>
        <translation>Load cell 1 offset</translation>
    </message>
    <message>
        <source>Offset cella di carico 2</source>
        <translation>Load cell 2 offset</translation>
    </message>
    <message>
        <source>Offset cella di carico 3</source>
        <translation>Load cell 3 offset</translation>
    </message>
    <message>
        <source>m cella di carico 1</source>
        <translation>Load cell 1 m</translation>
    </message>
    <message>
        <source>m cella di carico 2</source>
        <translation>Load cell 2 m</translation>
    </message>
    <message>
        <source>m cella di carico 3</source>
        <translation>Load cell 3 m</translation>
    </message>
    <message>
        <source>Diametro testa</source>
        <translation>Head diameter</translation>
    </message>
    <message>
        <source>Peso testa</source>
        <translation>Head weight</translation>
    </message>
    <message>
        <source>Massima forza sensore</source>
        <translation>Sensor max load</translation>
    </message>
    <message>
        <source>Massimo carico</source>
        <translation>Max load</translation>
    </message>
    <message>
        <source>Resistenza testa (mOhm]</source>
        <translation>Head resistance (mOhm]</translation>
    </message>
    <message>
        <source>n0 corrente</source>
        <translation>Current n0</translation>
    </message>
    <message>
        <source>m corrente</source>
        <translation>Current m</translation>
    </message>
    <message>
        <source>m tensione</source>
        <translation>Voltage m</translation>
    </message>
    <message>
        <source>peso braccetti</source>
        <translation>arms weight</translation>
    </message>
    <message>
        <source>lunghezza braccetti</source>
        <translation>arms length</translation>
    </message>
    <message>
        <source>m cella di carico 4</source>
        <translation>Load cell 4 m</translation>
    </message>
    <message>
        <source>Offset cella di carico 4</source>
        <translation>Load cell 4 offset</translation>
    </message>
    <message>
        <source>Coefficiente correttivo</source>
        <translation>Correction factor</translation>
    </message>
    <message>
        <source>aux</source>
        <translation>aux</translation>
    </message>
    <message>
        <source>Dati dalla testa di misura</source>
        <translation>Data from measure head</translation>
    </message>
    <message>
        <source>Canale</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Parametri della testa di misura</source>
        <translation>Parameters of the measure head</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Parametro</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Leggi</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Scrivi</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Autonomia</source>
        <translation>Autonomy</translation>
    </message>
    <message>
        <source>Perdite frame [%]</source>
        <translation>Frame losses [%]</translation>
    </message>
    <message>
        <source>Rumorosità</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Rumorosità max</source>
        <translation>Max noise</translation>
    </message>
    <message>
        <source>db</source>
        <translation>db</translation>
    </message>
    <message>
        <source>Nota dell&apos;operatore</source>
        <translation>Operator&apos;s note</translation>
    </message>
    <message>
        <source>Cartella certificati</source>
        <translation>Certificate&apos;s folder</translation>
    </message>
    <message>
        <source>Nome certificato</source>
        <translation>Certificate name</translation>
    </message>
    <message>
        <source>Colore testo</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Configurazione banco</source>
        <translation>Bench configuration</translation>
    </message>
    <message>
        <source>Testa 1K</source>
        <translation>Head 1K</translation>
    </message>
    <message>
        <source>Testa 4K</source>
        <translation>Head 4K</translation>
    </message>
    <message>
        <source>Testa 15K</source>
        <translation>Head 15K</translation>
    </message>
    <message>
        <source>Testa di misura utilizzata</source>
        <translation>Measuring head in use</translation>
    </message>
    <message>
        <source>Dia testa [mm]</source>
        <translation>Head dia [mm]</translation>
    </message>
    <message>
        <source>Peso testa [gr]</source>
        <translation>Head weight [gr]</translation>
    </message>
    <message>
        <source>Peso tara [gr]</source>
        <translation>Tare weight [gr]</translation>
    </message>
    <message>
        <source>Peso braccetti [gr]</source>
        <translation>Arms weight [gr]</translation>
    </message>
    <message>
        <source>Braccio [mm]</source>
        <translation>Arm [mm]</translation>
    </message>
    <message>
        <source>Lunghezza braccetto dal centro della testa [mm]</source>
        <translation>Arms length from center of head [mm]</translation>
    </message>
    <message>
        <source>Res.[mohm]</source>
        <translation>Res.[mohm]</translation>
    </message>
    <message>
        <source>max forza sens_</source>
        <translation>lim.sensor</translation>
    </message>
    <message>
        <source>Peso max [g]</source>
        <translation>Max weight[g]</translation>
    </message>
    <message>
        <source>Peso max drone [grammi]</source>
        <translation>Max weight drone [grams]</translation>
    </message>
    <message>
        <source>Seriale testa</source>
        <translation>Head serial</translation>
    </message>
    <message>
        <source>Versione fw</source>
        <translation>fw release</translation>
    </message>
    <message>
        <source>Data fw</source>
        <translation>fw date</translation>
    </message>
    <message>
        <source>Cattura il peso della testa di misura</source>
        <translation>Captures the weight of the measuring head</translation>
    </message>
    <message>
        <source>Lettera tipo testa</source>
        <translation>Head type letter</translation>
    </message>
    <message>
        <source>Base 1 metro</source>
        <translation>Base 1 meter</translation>
    </message>
    <message>
        <source>Base 2 metro</source>
        <translation>Base 2 meter</translation>
    </message>
    <message>
        <source>Base 3 metro</source>
        <translation>Base 3 meter</translation>
    </message>
    <message>
        <source>H0 [mm]</source>
        <translation>H0 [mm]</translation>
    </message>
    <message>
        <source>H1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>Peso banco [gr]</source>
        <translation>Bench weight [gr]</translation>
    </message>
    <message>
        <source>Raggio</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Catena piccola</source>
        <translation>Small chain</translation>
    </message>
    <message>
        <source>Catena normale</source>
        <translation>Normal chain</translation>
    </message>
    <message>
        <source>Spess. [mm]</source>
        <translation>Thick. [mm]</translation>
    </message>
    <message>
        <source>n.maglie</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Maglia h [mm]</source>
        <translation>Link h [mm]</translation>
    </message>
    <message>
        <source>Catena L [mm]</source>
        <translation>Chain L [mm]</translation>
    </message>
    <message>
        <source>Peso catena [gr]</source>
        <translation>Chain weight [gr]</translation>
    </message>
    <message>
        <source>Molla piccola</source>
        <translation>Small spring</translation>
    </message>
    <message>
        <source>Molla media</source>
        <translation>Medium spring</translation>
    </message>
    <message>
        <source>Molla grande</source>
        <translation>Big spring</translation>
    </message>
    <message>
        <source>Dia ext [mm]</source>
        <translation>Dia ext [mm]</translation>
    </message>
    <message>
        <source>Dia int [mm]</source>
        <translation>Dia int [mm]</translation>
    </message>
    <message>
        <source>L [mm]</source>
        <translation>L [mm]</translation>
    </message>
    <message>
        <source>K=-F/s</source>
        <translation>K=-F/s</translation>
    </message>
    <message>
        <source>L.Spirale</source>
        <translation>Coil L</translation>
    </message>
    <message>
        <source>Materiale</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Peso molla [gr]</source>
        <translation>Spring weight [gr]</translation>
    </message>
    <message>
        <source>Peso totale banco [kg]</source>
        <translation>Total bench weight [kg]</translation>
    </message>
    <message>
        <source>Unità di misura</source>
        <translation>Unit of measure</translation>
    </message>
    <message>
        <source>MKS</source>
        <translation>MKS</translation>
    </message>
    <message>
        <source>SIB</source>
        <translation>SIB</translation>
    </message>
    <message>
        <source>Testa di misura</source>
        <translation>Measuring head</translation>
    </message>
    <message>
        <source>Tipo testa</source>
        <translation>Head type</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Tipo base</source>
        <translation>Base type</translation>
    </message>
    <message>
        <source>Catena</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>Tipo catena</source>
        <translation>Chain type</translation>
    </message>
    <message>
        <source>Molla</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Tipo molla</source>
        <translation>Spring type</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Indirizzo IP</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Nominativo operatore</source>
        <translation>Operator&apos;s name</translation>
    </message>
    <message>
        <source>Azienda</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Immagine fiera</source>
        <translation>Fair picture</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Impostazioni soglie</source>
        <translation>Threshold settings</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Angolo molle</source>
        <translation>Springs angle</translation>
    </message>
    <message>
        <source>DM</source>
        <translation>DM</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Indice SK [mN/W]</source>
        <translation>SK Index [gf/W]</translation>
    </message>
    <message>
        <source>Forza X [gf]</source>
        <translation>X load [gf]</translation>
    </message>
    <message>
        <source>Forza Y [gf]</source>
        <translation>Y load [gf]</translation>
    </message>
    <message>
        <source>Forza Z [gf]</source>
        <translation>Z load [gf]</translation>
    </message>
    <message>
        <source>Periodo [s]</source>
        <translation>Period [s]</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Bip enable</source>
        <translation>Beep enable</translation>
    </message>
    <message>
        <source>Stran gauge inferiore</source>
        <translation>Lower strain gauge</translation>
    </message>
    <message>
        <source>Marca drone</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Peso drone [Kgf]</source>
        <translation>Drone weight [Kgf]</translation>
    </message>
    <message>
        <source>Tensione batteria [V]</source>
        <translation>Batteria voltage [V]</translation>
    </message>
    <message>
        <source>Capacità batteria [mAh]</source>
        <translation>Batteria capacity [mAh]</translation>
    </message>
    <message>
        <source>Forza Z [Kgf]</source>
        <translation>Strength Z [Kgf]</translation>
    </message>
    <message>
        <source>Spinta Z [Kgf]</source>
        <translation>Wind boost Z [Kgf]</translation>
    </message>
    <message>
        <source>ISK Spinta spec. [gf/W]</source>
        <translation>ISK Spec.boost [gf/W]</translation>
    </message>
    <message>
        <source>Forza XY [Kgf]</source>
        <translation>Strength XY [Kgf]</translation>
    </message>
    <message>
        <source>Angolo </source>
        <translation>Angolo </translation>
    </message>
    <message>
        <source>Potenza spec.[W/Kgf]</source>
        <translation>Spec. power [W/Kgf]</translation>
    </message>
    <message>
        <source>Tensione [Volt]</source>
        <translation>Voltage [Volt]</translation>
    </message>
    <message>
        <source>Potenza [Watt]</source>
        <translation>Power [Watt]</translation>
    </message>
    <message>
        <source>Potenza [W] Blu    Potenza specifica [W/kg]  Rosso</source>
        <translation>Power [W] Blue    Specific power [W/kg]  Red</translation>
    </message>
    <message>
        <source>Spinta [gr]  blu   Spinta specifica [gr/100W] rosso</source>
        <translation>Thrust [gr]  blue   Specific thrust [gr/100W] red</translation>
    </message>
    <message>
        <source>Openport</source>
        <translation>Openport</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Dati potenza</source>
        <translation>Power data</translation>
    </message>
    <message>
        <source>Dati energia</source>
        <translation>Energy data</translation>
    </message>
    <message>
        <source>Adatta schermo</source>
        <translation>Fit screen</translation>
    </message>
    <message>
        <source>Cambia immagine</source>
        <translation>Change picture</translation>
    </message>
    <message>
        <source>Cambia logo</source>
        <translation>Change logo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Pause/Play</source>
        <translation>Pause/Play</translation>
    </message>
    <message>
        <source>Imposta peso</source>
        <translation>Set weight</translation>
    </message>
    <message>
        <source>Riprendi</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Data ora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Secondi</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Forza Z</source>
        <translation>Load Z</translation>
    </message>
    <message>
        <source>Forza X</source>
        <translation>Load X</translation>
    </message>
    <message>
        <source>Forza Y</source>
        <translation>Load Y</translation>
    </message>
    <message>
        <source>Tensione</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Corrente</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Potenza</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Pot.spec.</source>
        <translation>Spec.power</translation>
    </message>
    <message>
        <source>Isk</source>
        <translation>Isk</translation>
    </message>
    <message>
        <source>Perd.</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>Causa</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>n0</source>
        <translation>n0</translation>
    </message>
    <message>
        <source>#EE</source>
        <translation>#EE</translation>
    </message>
    <message>
        <source>n.</source>
        <translation>n.</translation>
    </message>
    <message>
        <source>1S  3.7V</source>
        <translation>1S  3.7V</translation>
    </message>
    <message>
        <source>2S  7.4V</source>
        <translation>2S  7.4V</translation>
    </message>
    <message>
        <source>3S  11.1V</source>
        <translation>3S  11.1V</translation>
    </message>
    <message>
        <source>4S  14.8V</source>
        <translation>4S  14.8V</translation>
    </message>
    <message>
        <source>5S  18.5V</source>
        <translation>5S  18.5V</translation>
    </message>
    <message>
        <source>6S  22.2V</source>
        <translation>6S  22.2V</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>MenuItem27</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data</source>
        <comment>LinkData</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Dal registro calibrazioni.csv</source>
        <translation>From the record calibrazioni.csv</translation>
    </message>
    <message>
        <source>Ultima calibrazione: -</source>
        <translation>Last calibration: -</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Collegamenti porte ignorati: %1</source>
        <translation>Port links ignored: %1</translation>
    </message>
    <message>
        <source>Terminare il test prima di uscire</source>
        <translation>End the test before quit</translation>
    </message>
    <message>
        <source>Salvataggio file di configurazione</source>
        <translation>Saving configuration file</translation>
    </message>
    <message>
        <source>Errore salvataggio file di configurazione</source>
        <translation>Saving configuration file error</translation>
    </message>
    <message>
        <source>Impossibile salvare la configurazione in %1.
Uscire senza salvarla?</source>
        <translation>The configuration cannot be saved to %1.
Quit without saving it?</translation>
    </message>
    <message>
        <source>Salvataggio file di log</source>
        <translation>Saving log file</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file di log %1</source>
        <translation>Cannot write the log file %1</translation>
    </message>
    <message>
        <source>Il file di log %1 non era leggibile all&apos;avvio: le righe di questa sessione sono state aggiunte in fondo, il resto è intatto</source>
        <translation>The log file %1 could not be read at start: this session&apos;s lines were appended to it, the rest is untouched</translation>
    </message>
    <message>
        <source>Connessione al server</source>
        <translation>Server connection</translation>
    </message>
    <message>
        <source>Invio del file di log al server</source>
        <translation>Sending the log file to the server</translation>
    </message>
    <message>
        <source>Grazie di aver lavorato con me</source>
        <translation>Thank you to have worked with me</translation>
    </message>
    <message>
        <source>ti auguro una buona giornata :)</source>
        <translation>have a nice day :)</translation>
    </message>
    <message>
        <source>Problemi di connessione al server %1</source>
        <translation>Server connection error %1</translation>
    </message>
    <message>
        <source>Operazione non consentita a test attivo</source>
        <translation>Operation not possible during the test</translation>
    </message>
    <message>
        <source>Righe non disegnate: %1</source>
        <translation>Rows not drawn: %1</translation>
    </message>
    <message>
        <source>secondi o valori che non sono numeri</source>
        <translation>seconds or values that are not numbers</translation>
    </message>
    <message>
        <source>Impossibile salvare l&apos;immagine in %1</source>
        <translation>Cannot save the image to %1</translation>
    </message>
    <message>
        <source>Immagine salvata</source>
        <translation>Image saved</translation>
    </message>
    <message>
        <source>Attenzione errore apertura porta seriale</source>
        <translation>Error: serial port disconnected</translation>
    </message>
    <message>
        <source>Apertura porta seriale 115200,8,2</source>
        <translation>Serial port opened 115200,8,2</translation>
    </message>
    <message>
        <source>Testa di misura non connessa</source>
        <translation>Head not connected</translation>
    </message>
    <message>
        <source>Operazione non valida!</source>
        <translation>Not valid operation!</translation>
    </message>
    <message>
        <source>LINK INTERROTTO</source>
        <translation>LINK BREAKED</translation>
    </message>
    <message>
        <source>USB SCONNESSO</source>
        <translation>USB DISCONECTED</translation>
    </message>
    <message>
        <source>CONNETTI</source>
        <translation>CONNECT</translation>
    </message>
    <message>
        <source>Messaggio dalla testa di misura</source>
        <translation>Message from head</translation>
    </message>
    <message>
        <source>Scrittura dati sulla testa ok</source>
        <translation>Data save on head ok</translation>
    </message>
    <message>
        <source>Versione firmware non valida: &apos;%1&apos;</source>
        <translation>Firmware version not valid: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Importati dati di configurazione da testa</source>
        <translation>Data imported from head</translation>
    </message>
    <message>
        <source>Stiamo alimentando il drone, in caso di guasti alcune parti si potrebbero mettere in movimento, allontanarsi ad almeno 3 metri </source>
        <translation>We are to electrically powered the drone, in case of fault the propellers could move alone, work at least 3 meter from the drone </translation>
    </message>
    <message>
        <source>Nessun dato valido dalla testa negli ultimi 2 s: acquisizione non eseguita</source>
        <translation>No good data from the head in the last 2 s: nothing was acquired</translation>
    </message>
    <message>
        <source>Nessun calcolo da confermare: acquisire e calcolare con i valori mostrati</source>
        <translation>Nothing to confirm: acquire and compute with the values shown</translation>
    </message>
    <message>
        <source>Calibrazione applicata, ma il registro non è stato scritto: %1</source>
        <translation>Calibration applied, but the history was not written: %1</translation>
    </message>
    <message>
        <source>Ultima calibrazione: %1</source>
        <translation>Last calibration: %1</translation>
    </message>
    <message>
        <source>Calibrazione terminata, mettere un peso noto per verificare il processo</source>
        <translation>Calibration ended, check with a known weight</translation>
    </message>
    <message>
        <source>Acquisizione effettuata cella %1</source>
        <translation>Acquisition cell %1</translation>
    </message>
    <message>
        <source>Nessun dato valido dalla testa negli ultimi 2 s: fattore non calcolato</source>
        <translation>No good data from the head in the last 2 s: no factor was computed</translation>
    </message>
    <message>
        <source>Nessun indirizzo del servizio: ServerUrl nella sezione [Server] di Skytorq.ini</source>
        <translation>No service address: ServerUrl in section [Server] of Skytorq.ini</translation>
    </message>
    <message>
        <source>L&apos;indirizzo del servizio non è un indirizzo http o https: %1</source>
        <translation>The service address is not an http or https address: %1</translation>
    </message>
    <message>
        <source>File: %1 non trovato</source>
        <translation>File: %1 not found</translation>
    </message>
    <message>
        <source>Il file %1 è vuoto: non c&apos;è niente da inviare</source>
        <translation>The file %1 is empty: there is nothing to send</translation>
    </message>
    <message>
        <source>Il file %1 supera i 20 MB: non viene inviato</source>
        <translation>The file %1 is larger than 20 MB: it is not sent</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>Il nome del file %1 contiene caratteri non ammessi</source>
        <translation>The file name %1 holds characters that are not allowed</translation>
    </message>
    <message>
        <source>La cartella %1 non è ammessa</source>
        <translation>The folder %1 is not allowed</translation>
    </message>
    <message>
        <source>Inserire il nominativo del cliente</source>
        <translation>Before save insert the customer name</translation>
    </message>
    <message>
        <source>Il nome del cliente non può diventare una cartella del servizio (%1): non deve contenere &quot;/&quot;, &quot;\&quot; o &quot;..&quot; né iniziare con &quot;.&quot;</source>
        <translation>The customer name cannot become a folder of the service (%1): it must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot; nor start with &quot;.&quot;</translation>
    </message>
    <message>
        <source>Invio di %1 non riuscito: %2</source>
        <translation>Sending %1 failed: %2</translation>
    </message>
    <message>
        <source>Invio file al server</source>
        <comment>progress</comment>
        <translation>Sending file to server</translation>
    </message>
    <message>
        <source>%1 inviato. Risposta del servizio:

%2</source>
        <translation>%1 sent. The service answered:

%2</translation>
    </message>
    <message>
        <source>(nessun testo)</source>
        <translation>(no text)</translation>
    </message>
    <message>
        <source>Il servizio non ha risposto in tempo</source>
        <translation>The service did not answer in time</translation>
    </message>
    <message>
        <source>Connessione non riuscita: %1</source>
        <translation>Connection failed: %1</translation>
    </message>
    <message>
        <source>Il servizio rimanda a %1: l&apos;invio non segue i rinvii</source>
        <translation>The service redirects to %1: uploads do not follow redirects</translation>
    </message>
    <message>
        <source>Il servizio ha risposto con lo stato HTTP %1</source>
        <translation>The service answered with HTTP status %1</translation>
    </message>
    <message>
        <source>Dati di esempio: togliere &quot;Esempio&quot; dal menu Vista</source>
        <translation>Example data: uncheck &quot;Example&quot; in the View menu</translation>
    </message>
    <message>
        <source>Esempio non disponibile durante un test</source>
        <translation>No example during a test</translation>
    </message>
    <message>
        <source>Errore: file di configurazione %1  non trovato</source>
        <translation>Error: configuration file %1  not found</translation>
    </message>
    <message>
        <source>La cartella di riferimento è :%1</source>
        <translation>The folder is %1</translation>
    </message>
    <message>
        <source>Impossibile leggere la configurazione %1</source>
        <translation>Cannot read the configuration %1</translation>
    </message>
    <message>
        <source>%1 righe illeggibili</source>
        <translation>%1 unreadable lines</translation>
    </message>
    <message>
        <source>
All&apos;uscita il file sarà copiato in %1.bak prima di essere riscritto.</source>
        <translation>
At exit the file will be copied to %1.bak before it is rewritten.</translation>
    </message>
    <message>
        <source>Configurazione %1 letta in parte; valori predefiniti per: %2</source>
        <translation>Configuration %1 read in part; defaults taken for: %2</translation>
    </message>
    <message>
        <source>Il file %1 esiste già. Sostituirlo?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Configurazione salvata</source>
        <translation>Configuration saved</translation>
    </message>
    <message>
        <source>Operazione non consentita a test attivo</source>
        <comment>save data</comment>
        <translation>Cannot save the data during the test</translation>
    </message>
    <message>
        <source>Salvataggio annullato</source>
        <translation>Saving cancelled</translation>
    </message>
    <message>
        <source>Salvataggio in atto</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Processo di salvataggio non concluso</source>
        <translation>Error in saving data</translation>
    </message>
    <message>
        <source>Salvataggio non riuscito</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>Salvataggio file di riepilogo</source>
        <translation>Summary file saving (.skr)</translation>
    </message>
    <message>
        <source>Salvataggio file tabella (.skt)</source>
        <translation>Table file saving (.skt)</translation>
    </message>
    <message>
        <source>Salva file configurazione (skytorq.ini)</source>
        <translation>Configuration file saving (skytorq.ini)</translation>
    </message>
    <message>
        <source>Lavoro salvato; configurazione non salvata</source>
        <translation>Data saved; configuration not saved</translation>
    </message>
    <message>
        <source>Processo di salvataggio su disco completato, nessun salvataggio su server</source>
        <translation>Process of saving completed, no saving on the server</translation>
    </message>
    <message>
        <source>Grazie e buon lavoro</source>
        <translation>Have a nice day</translation>
    </message>
    <message>
        <source>File tabella non letto: %1</source>
        <translation>Table file not read: %1</translation>
    </message>
    <message>
        <source>Specificare il nome file</source>
        <translation>File name missing</translation>
    </message>
    <message>
        <source>Lettura in corso</source>
        <comment>record not found</comment>
        <translation>Loading error</translation>
    </message>
    <message>
        <source>Lavoro %1 non trovato in %2</source>
        <translation>Record %1 not found in %2</translation>
    </message>
    <message>
        <source>Lettura in corso</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Lavoro incompleto: file dati riepilogativo %1.skr non esistente!</source>
        <translation>Incomplete record: summary file %1.skr doesn&apos;t exist!</translation>
    </message>
    <message>
        <source>File dati riepilogativo non leggibile: %1</source>
        <translation>Summary file not readable: %1</translation>
    </message>
    <message>
        <source>File dati tabella: %1.skt non esistente!</source>
        <translation>Table data file: %1.skt doesn&apos;t exist!</translation>
    </message>
    <message>
        <source>File dati tabella non letto: %1</source>
        <translation>Table data file not read: %1</translation>
    </message>
    <message>
        <source>Lettura incompleta</source>
        <translation>Reading incomplete</translation>
    </message>
    <message>
        <source>Lettura completata</source>
        <translation>Reading completed</translation>
    </message>
    <message>
        <source>Caricamento dati non possibile a test attivo</source>
        <translation>Load data is not possible during test</translation>
    </message>
    <message>
        <source>File non leggibile</source>
        <translation>File not readable</translation>
    </message>
    <message>
        <source>Tabella importata</source>
        <translation>Table imported</translation>
    </message>
    <message>
        <source>Il file non è un lavoro Skytorq</source>
        <translation>The file is not a Skytorq record</translation>
    </message>
    <message>
        <source>Riepilogo importato</source>
        <translation>Summary imported</translation>
    </message>
    <message>
        <source>Esportazione annullata</source>
        <translation>Export cancelled</translation>
    </message>
    <message>
        <source>Esportazione non riuscita</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Dati esportati</source>
        <translation>Data exported</translation>
    </message>
    <message>
        <source>Operazione non consentita a test attivo</source>
        <comment>new work</comment>
        <translation>Not allowed while a test runs</translation>
    </message>
    <message>
        <source>La tabella dati non è stata salvata. Cancellarla?</source>
        <translation>The data table has not been saved. Discard it?</translation>
    </message>
    <message>
        <source>Selezionare il file da visualizzare</source>
        <translation>Select the file to view</translation>
    </message>
    <message>
        <source>File non trovato: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Massimo 10 foto per ogni prova</source>
        <translation>Maximum 10 picture for any test</translation>
    </message>
    <message>
        <source>Il file non è un&apos;immagine leggibile: %1</source>
        <translation>The file is not a readable picture: %1</translation>
    </message>
    <message>
        <source>File non trovato o non leggibile: %1</source>
        <translation>File not found or not readable: %1</translation>
    </message>
    <message>
        <source>Il nome &quot;%1&quot; contiene il carattere non ammesso &apos;%2&apos;: usare un nome semplice, senza cartelle</source>
        <translation>The name &quot;%1&quot; holds the character &apos;%2&apos;, which is not allowed: use a plain name without folders</translation>
    </message>
    <message>
        <source>Il nome &quot;%1&quot; contiene un punto: usare un nome senza punti</source>
        <translation>The name &quot;%1&quot; holds a dot: use a name without dots</translation>
    </message>
    <message>
        <source>Il nome &quot;%1&quot; inizia o finisce con uno spazio</source>
        <translation>The name &quot;%1&quot; starts or ends with a space</translation>
    </message>
    <message>
        <source>Prima di iniziare, posizionare e centrare il drone sopra la testa di misura e misurare il peso</source>
        <translation>Before to begin, put and center the drone on the head and capture the weight</translation>
    </message>
    <message>
        <source>Peso del drone = 0</source>
        <translation>Weigh of drone = 0</translation>
    </message>
    <message>
        <source>Peso &lt; 50 gr</source>
        <translation>Weigh &lt; 50 gr</translation>
    </message>
    <message>
        <source>Azzeramento non possibile durante il test</source>
        <translation>Zeroing not possible during the test</translation>
    </message>
    <message>
        <source>Togliere il drone dalla testa di misura</source>
        <translation>Remove the drone from the head of measure</translation>
    </message>
    <message>
        <source>Peso del drone [gr]: &apos;%1&apos; non è un numero</source>
        <translation>Drone weight [g]: &apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pagina precedente (PgSu)</source>
        <translation>Previous page (PgUp)</translation>
    </message>
    <message>
        <source>Pagina seguente (PgGiù)</source>
        <translation>Next page (PgDn)</translation>
    </message>
    <message>
        <source>Pagina </source>
        <translation>Page </translation>
    </message>
    <message>
        <source> di %1</source>
        <translation> of %1</translation>
    </message>
    <message>
        <source>Annulla stampa</source>
        <translation>Cancel printing</translation>
    </message>
    <message>
        <source>Stampa in corso: pagina %1 di %2</source>
        <translation>Printing: page %1 of %2</translation>
    </message>
    <message>
        <source>Stampa annullata</source>
        <translation>Printing cancelled</translation>
    </message>
    <message>
        <source>Porta della testa: %1%2
Configurazione: %3
Log: %4
Certificati: %5</source>
        <translation>Head port: %1%2
Configuration: %3
Log: %4
Certificates: %5</translation>
    </message>
    <message>
        <source> (chiusa)</source>
        <translation> (closed)</translation>
    </message>
    <message>
        <source>Certificato stampato</source>
        <translation>Certificate printed</translation>
    </message>
    <message>
        <source>Stampa non riuscita su %1:
%2</source>
        <translation>Printing to %1 failed:
%2</translation>
    </message>
    <message>
        <source>Dati geometrici del drone incongruenti!</source>
        <translation>Wrong geometric data of the drone!</translation>
    </message>
    <message>
        <source>Dati geometrici del drone mancanti!</source>
        <translation>Geometric data of the drone missing!</translation>
    </message>
    <message>
        <source>Calcolata sovrapposizione delle eliche sulla testa di misura</source>
        <translation>Overlapping propellers on the head</translation>
    </message>
    <message>
        <source>verrà calcolata la riduzione dell&apos;effetto delle eliche</source>
        <translation>calculations of the thrust reduction</translation>
    </message>
    <message>
        <source>Campo %1 fuori misura: &apos;%2&apos; (pacchetti scartati: %3)</source>
        <translation>Field %1 is out of range: &apos;%2&apos; (frames dropped: %3)</translation>
    </message>
    <message>
        <source>Campo %1 non numerico: &apos;%2&apos; (pacchetti scartati: %3)</source>
        <translation>Field %1 is not a number: &apos;%2&apos; (frames dropped: %3)</translation>
    </message>
    <message>
        <source>Lista parametri &apos;%1&apos; incompleta, scartata (pacchetti scartati: %2)</source>
        <translation>Parameter list &apos;%1&apos; is incomplete, dropped (frames dropped: %2)</translation>
    </message>
    <message>
        <source>Lista parametri &apos;%1&apos;: il parametro %2 &apos;%3&apos; non è di 4 cifre esadecimali, scartata (pacchetti scartati: %4)</source>
        <translation>Parameter list &apos;%1&apos;: word %2 &apos;%3&apos; is not 4 hexadecimal digits, dropped (frames dropped: %4)</translation>
    </message>
    <message>
        <source>Parametro %1: la cella Hex è vuota, nulla è stato inviato alla testa</source>
        <translation>Parameter %1: the Hex cell is empty, nothing was sent to the head</translation>
    </message>
    <message>
        <source>Parametro %1: &apos;%2&apos; non è un numero esadecimale, nulla è stato inviato alla testa</source>
        <translation>Parameter %1: &apos;%2&apos; is not a hexadecimal number, nothing was sent to the head</translation>
    </message>
    <message>
        <source>Parametro %1: &apos;%2&apos; non è di 4 cifre esadecimali, nulla è stato inviato alla testa</source>
        <translation>Parameter %1: &apos;%2&apos; is not 4 hexadecimal digits, nothing was sent to the head</translation>
    </message>
    <message>
        <source>Servono 24 parametri, ne sono stati trovati %1</source>
        <translation>24 parameters are needed, %1 were found</translation>
    </message>
    <message>
        <source>Allarme</source>
        <translation>Allarm</translation>
    </message>
    <message>
        <source>Sovraccarico testa di misura</source>
        <translation>Measure head overload</translation>
    </message>
    <message>
        <source>Spinta troppo elevata</source>
        <translation>Thrust too high</translation>
    </message>
    <message>
        <source>Sovraccarico cella di carico</source>
        <translation>Load cell overload</translation>
    </message>
    <message>
        <source>%1: %2 è fuori dall&apos;intervallo %3..%4 della testa: nessun parametro è stato scritto sulla testa</source>
        <translation>%1: %2 is outside the head&apos;s range %3..%4: no parameter was written to the head</translation>
    </message>
    <message>
        <source>Inserire il peso letto sui vari sensori</source>
        <translation>Insert the  weight on the 3 sensors</translation>
    </message>
    <message>
        <source>Inserire dati di peso sui vari sensori</source>
        <translation>Insert the weight of the 3 sensors</translation>
    </message>
    <message>
        <source>La differenza di acquisizione del sensore %1 è &lt; di 5: controllare!</source>
        <translation>The difference of two acquisitions of the sensor %1 is less than 5: check it!</translation>
    </message>
    <message>
        <source>Acq. 1 = %1, Acq. 2 = %2</source>
        <translation>Acq. 1 = %1, Acq. 2 = %2</translation>
    </message>
    <message>
        <source>Effettuare le due acquisizione mettendo sul piatto una differenza di peso maggiore a 5 gr</source>
        <translation>Do the two acquisitions with a difference of weight more than 5 grams</translation>
    </message>
    <message>
        <source>Sens.%3: peso 1 = %1 g, Sens.%3: peso 2 = %2 g</source>
        <translation>Sens.%3: weight 1 = %1 g, Sens.%3: weight 2 = %2 g</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Acquisizione 1 = %1, Acquisizione 2 = %2</source>
        <translation>Acquisition 1 = %1, Acquisition 2 = %2</translation>
    </message>
    <message>
        <source>Peso 1 = %1 g, Peso 2 = %2 g</source>
        <translation>Weight 1 = %1 g, Weight 2 = %2 g</translation>
    </message>
    <message>
        <source>Modificare la corrente assorbita tra una acquisizione e la successiva</source>
        <translation>Modify the current absorbtion between the 2 acquisition</translation>
    </message>
    <message>
        <source>Valori troppo ravvicinati della corrente assorbita, almeno 1 ampere</source>
        <translation>Values too near of the current absorbtion, minimum 1 amper</translation>
    </message>
    <message>
        <source>Corrente 1 = %1 mA, Corrente 2 = %2 mA</source>
        <translation>Current 1 = %1 mA, Current 2 = %2 mA</translation>
    </message>
    <message>
        <source>Modificare la tensione</source>
        <translation>Modify the voltage</translation>
    </message>
    <message>
        <source>Acquisizione tensione %1 fuori dall&apos;intervallo 1..65535</source>
        <translation>Voltage acquisition %1 outside the range 1..65535</translation>
    </message>
    <message>
        <source>Errore: acquisizioni troppo ravvicinate, almeno 1 volt</source>
        <translation>Error: acquisitions too close, minimum 1 volt</translation>
    </message>
    <message>
        <source>Peso sulla testa %1 g: serve un peso noto maggiore di 0</source>
        <translation>Weight on the head %1 g: a known weight above 0 is needed</translation>
    </message>
    <message>
        <source>Fattore di recupero %1 (%2 g / %3 g) fuori dall&apos;intervallo %4..%5</source>
        <translation>Recovery factor %1 (%2 g / %3 g) outside the range %4..%5</translation>
    </message>
    <message>
        <source>K molla</source>
        <translation>Spring K</translation>
    </message>
    <message>
        <source>Braccio</source>
        <translation>Arm length</translation>
    </message>
    <message>
        <source>Raggio banco</source>
        <translation>Bench radius</translation>
    </message>
    <message>
        <source>Lunghezza molla</source>
        <translation>Spring length</translation>
    </message>
    <message>
        <source>Lunghezza catena</source>
        <translation>Chain length</translation>
    </message>
    <message>
        <source>Campo %1: &quot;%2&quot; non è un numero, si usa %3</source>
        <translation>Field %1: &quot;%2&quot; is not a number, %3 is used</translation>
    </message>
    <message>
        <source>Nessun dato dalla testa</source>
        <translation>No data from head</translation>
    </message>
    <message>
        <source>Da inserire per questa base</source>
        <translation>To be entered for this base</translation>
    </message>
    <message>
        <source>Skytorq  Interfaccia utente</source>
        <translation>Skytorq  User Interface</translation>
    </message>
    <message>
        <source>Test in atto</source>
        <translation>Test in act</translation>
    </message>
    <message>
        <source>Operatore: %1</source>
        <translation>Operator: %1</translation>
    </message>
    <message>
        <source>Autonomia: %1</source>
        <translation>Autonomy: %1</translation>
    </message>
    <message>
        <source>Tabella dati piena (%1 righe): le righe successive non sono registrate</source>
        <translation>Data table full (%1 rows): later rows are not recorded</translation>
    </message>
    <message>
        <source>Giornale dello storico non scritto: %1</source>
        <translation>History journal not written: %1</translation>
    </message>
    <message>
        <source>Giornale dello storico non creato: %1</source>
        <translation>History journal not created: %1</translation>
    </message>
    <message>
        <source>Giornale dello storico non leggibile: %1</source>
        <translation>History journal not readable: %1</translation>
    </message>
    <message>
        <source>Giornale dello storico non riconosciuto (%1), messo da parte come %2</source>
        <translation>History journal not recognised (%1), set aside as %2</translation>
    </message>
    <message>
        <source>Recuperare il test interrotto?
%1 righe di storico non salvate</source>
        <translation>Recover the interrupted test?
%1 history rows not saved</translation>
    </message>
    <message>
        <source> (%1 righe danneggiate saltate)</source>
        <translation> (%1 damaged lines skipped)</translation>
    </message>
    <message>
        <source>,</source>
        <comment>decimal separator</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Qui va un numero, per esempio 12 o 12,5</source>
        <translation>A number is expected here, such as 12 or 12.5</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; non è un numero</source>
        <translation>%1: &apos;%2&apos; is not a number</translation>
    </message>
    <message>
        <source>Massima forza sensore (ForzaStrainGauge): %1 è fuori dall&apos;intervallo 0..%2 della testa: i parametri della testa non sono stati aggiornati</source>
        <translation>Maximum strain gauge force (ForzaStrainGauge): %1 is outside the range 0..%2 of the head: the head parameters were not updated</translation>
    </message>
</context>
</TS>
